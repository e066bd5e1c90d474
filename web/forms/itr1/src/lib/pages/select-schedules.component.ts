// Resume entry that only registers the form and loads the stored return.
import { Component, OnInit, inject } from '@angular/core';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';

@Component({ selector: 'lib-select-schedules-itr', standalone: false, template: '' })
export class SelectSchedulesComponent implements OnInit {
  private readonly registration = inject(Itr1RegistrationService);

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.registration.enterSelect();
  }
}
