// Entry (c): registers the form and loads the stored return; the page is empty.
import { Component, OnInit, inject } from '@angular/core';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';

@Component({ selector: 'lib-select-schedules-itr', standalone: false, template: '' })
export class SelectSchedulesComponent implements OnInit {
  private readonly registration = inject(Itr4RegistrationService);

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.registration.enterSelect();
  }
}
