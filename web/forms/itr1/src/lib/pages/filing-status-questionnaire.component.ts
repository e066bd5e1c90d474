// Start of an ITR-1 filing: registers the form (mapping the pre-fill document
// in pre-fill mode) and says once what of the document could not be used.
import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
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
      <button type="button" id="questionnaire-continue" class="btn btn-primary" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
    </section>`,
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly registration = inject(Itr1RegistrationService);
  skipped: string[] = [];

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.skipped = this.registration.enterQuestionnaire().skipped;
  }

  continue(): void {
    void this.router.navigateByUrl(`/foreturns-ay${this.registration.root.routingAy || '26'}/fo-orvane-form1/fo-schedules-summary`);
  }
}
