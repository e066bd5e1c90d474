// Resume entry: registers the form with the stored return, then shows the
// engine's schedule selection.
import { Component, OnInit, inject } from '@angular/core';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';

@Component({
  selector: 'lib-select-schedules-itr',
  standalone: false,
  template: `@if (ready) { <lib-select-schedules /> }`,
})
export class SelectSchedulesComponent implements OnInit {
  private readonly registration = inject(Itr2RegistrationService);
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.registration.enterSelect();
    this.ready = true;
  }
}
