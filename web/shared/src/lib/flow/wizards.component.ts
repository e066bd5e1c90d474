import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { SECTION_KEYS, WizardQuestion, WizardState, verdictOutcome } from './wizard';
import { sharedRoute } from './flow-nav';

// Help-me-select: questions section by section until a form is found.
@Component({
  selector: 'lib-wizards',
  standalone: false,
  template: `
    <section class="flow-page wizard" aria-labelledby="wizard-title">
      <h1 id="wizard-title">{{ 'common.headers.help_me_select_ITR_header' | translate }}</h1>
      <p>{{ 'common.labels.SelectITRWizard_intro' | translate }}</p>
      <p class="notice">{{ 'common.labels.SelectITRWizard_accuracy' | translate }}</p>
      <ol class="wizard-progress">
        @for (k of sectionKeys; track k; let i = $index) {
          <li [class.active]="i === state.section" [class.done]="i < state.section">{{ k | translate }}</li>
        }
      </ol>
      <h2 id="wizard-section-head">{{ sectionText('head') | translate }}</h2>
      <p>{{ sectionText('subhead') | translate }}</p>
      @for (q of state.shown(); track q.id) {
        <div class="wizard-question" [id]="'wizard-q-' + q.id">
          <p class="question">{{ q.question | translate }}</p>
          <div class="btn-group flex-wrap" role="group">
            @for (o of q.options; track o.option_name; let i = $index) {
              <button type="button" class="btn btn-outline-primary" [id]="'wizard-q-' + q.id + '-o-' + i"
                      [class.active]="state.chosen.get(q.id) === i" [attr.aria-pressed]="state.chosen.get(q.id) === i"
                      (click)="answer(q, i)">{{ o.option_name | translate }}</button>
            }
          </div>
          @if (state.banners.get(q.id)) {
            <p class="wizard-banner">{{ state.banners.get(q.id)! | translate }}</p>
          }
        </div>
      }
      @if (state.verdict !== null) {
        <div class="wizard-verdict alert alert-info" id="wizard-verdict" role="status">
          <p class="mb-1"><strong>{{ 'common.labels.SelectITRWizard_verdict' | translate: { form: 'ITR-' + state.verdict } }}</strong></p>
          <ul class="mb-0" id="wizard-verdict-reasons">
            @for (r of state.reasons(); track r.id) {
              <li [attr.data-q]="r.id">{{ r.question | translate }} <strong>{{ r.answer | translate }}</strong></li>
            }
          </ul>
        </div>
      }
      @if (state.showResidentialSummary) {
        <p class="residential-summary" id="wizard-residential">
          {{ 'common.labels.SelectITRWizard_based_on' | translate }} <strong>{{ state.residential | translate }}</strong>
          {{ 'common.labels.SelectITRWizard_in_india_period' | translate }}
        </p>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="wizard-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-outline-primary" id="wizard-skip" (click)="skip()">{{ 'common.buttons.skip_question' | translate }}</button>
        <button type="button" class="btn btn-primary" id="wizard-continue" [disabled]="!state.canContinue" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
      <p class="foot-note"><strong>{{ 'common.labels.note_prefix' | translate }}</strong>{{ 'common.labels.SelectITRWizard_disclaimer' | translate }}</p>
    </section>
  `,
})
export class WizardsComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);
  readonly sectionKeys = SECTION_KEYS;
  state!: WizardState;
  private formBefore = '';

  ngOnInit(): void {
    this.formBefore = String(this.root.selectedITR ?? '');
    this.root.selectedITR = '';
    this.state = new WizardState(this.root.selectedStatus);
  }

  sectionText(part: 'head' | 'subhead'): string {
    return `common.labels.SelectITRWizard_order_${this.state.section}_${part}`;
  }

  answer(q: WizardQuestion, index: number): void {
    this.state.answer(q.id, index);
    if (this.state.set !== 'Firm' && this.state.verdict !== null) this.root.selectedITR = `ITR${this.state.verdict}`;
  }

  async continue(): Promise<void> {
    if (this.state.continue() !== 'done') return;
    const outcome = verdictOutcome(this.root.selectedStatus, this.state.verdict);
    if (outcome.kind === 'notice') {
      this.root.selectedITR = '';
      await this.dialogs.popup({ contentKey: outcome.key, typeOfPopUp: 'OK' }, '40%');
      return;
    }
    // A form other than the one registered before needs its own tables.
    if (outcome.form !== this.formBefore) this.root.initiatedMaps = false;
    this.root.selectedITR = outcome.form;
    this.root.selectedStatus = outcome.status;
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-lets-get-started'));
  }

  back(): void {
    if (this.state.back() === 'exit') this.skip();
  }

  skip(): void {
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-select-itr-form'));
  }
}
