// Start of an ITR-2 filing: registers the form (the pre-fill document in
// pre-fill mode) before the engine's questionnaire reads it.
import { Component, OnInit, inject } from '@angular/core';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  template: `@if (ready) { <lib-filing-status-questionnaire /> }`,
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly registration = inject(Itr2RegistrationService);
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.registration.enterQuestionnaire();
    this.ready = true;
  }
}
