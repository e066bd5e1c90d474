// Start of an ITR-1 filing: registers the form (mapping the pre-fill document
// in pre-fill mode) and says once what of the document could not be used.
import { Component, OnInit, inject } from '@angular/core';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  template: `
    <section id="itr1-questionnaire" class="container py-3">
      @if (skipped.length) {
        <div id="prefill-skipped" class="alert alert-warning" role="alert">
          {{ 'itr1.screens.prefill_skipped' | translate: { parts: skipped.join(', ') } }}
        </div>
      }
      @if (ready) {
        <lib-filing-status-questionnaire />
      }
    </section>`,
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly registration = inject(Itr1RegistrationService);
  skipped: string[] = [];
  /** The engine's questionnaire reads the registered form, so it waits for it. */
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.skipped = this.registration.enterQuestionnaire().skipped;
    this.ready = true;
  }
}
