// Start of an ITR-4 filing: registers the form (entry a) and shows the
// engine's seventh-proviso questionnaire once the form is registered.
import { Component, OnInit, inject } from '@angular/core';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  template: `
    <section id="itr4-questionnaire" class="container py-3">
      @if (skipped.length) {
        <div id="prefill-skipped" class="alert alert-warning" role="alert">
          {{ 'itr4.screens.prefill_skipped' | translate: { parts: skipped.join(', ') } }}
        </div>
      }
      @if (ready) {
        <lib-filing-status-questionnaire />
      }
    </section>`,
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly registration = inject(Itr4RegistrationService);
  skipped: string[] = [];
  /** The engine's questionnaire reads the registered form, so it waits for it. */
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.skipped = this.registration.enterQuestionnaire().skipped;
    this.ready = true;
  }
}
