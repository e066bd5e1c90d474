// Registration entry B: a hand-over, an imported return or a resumed draft,
// then the engine's tile selection.
import { Component, OnInit, inject } from '@angular/core';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';

@Component({
  selector: 'lib-select-schedules-itr',
  standalone: false,
  template: `
    @if (ready) {
      <lib-select-schedules />
    }`,
})
export class SelectSchedulesComponent implements OnInit {
  private readonly registration = inject(Itr3RegistrationService);
  ready = false;

  async ngOnInit(): Promise<void> {
    // The marks let a timing in the window tell the registration from the drawing around it.
    performance.mark('itr3-select-start');
    await this.registration.loadLookups();
    performance.mark('itr3-select-lookups');
    this.registration.enterSelect();
    performance.mark('itr3-select-registered');
    this.ready = true;
  }
}
