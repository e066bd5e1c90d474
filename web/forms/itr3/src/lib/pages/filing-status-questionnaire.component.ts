// Registration entry A: a new ITR-3 return (with the pre-filled data in the
// pre-fill modes); the engine's questionnaire then reads the registered return.
import { Component, OnInit, inject } from '@angular/core';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  template: `
    @if (ready) {
      <lib-filing-status-questionnaire />
    }`,
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly registration = inject(Itr3RegistrationService);
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.registration.enterQuestionnaire();
    this.ready = true;
  }
}
