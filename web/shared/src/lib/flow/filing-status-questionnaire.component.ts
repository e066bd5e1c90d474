import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { RootService } from '../root/root.service';
import { OrvaneSharedService } from '../root/orvane-shared.service';
import { DynamicTranslateLoader } from '../root/dynamic-translate-loader';
import { JSONService } from '../engine/services/json.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import {
  Answer, CONDITIONS, QuestionnaireState, canContinueQuestionnaire, initialQuestionnaire, offersDepositCondition, questionnaireWrites,
} from './questionnaire';
import { formRoute, sharedRoute, yearRoute } from './flow-nav';

// Whether the return is filed only because of the seventh proviso to section 139(1).
@Component({
  selector: 'lib-filing-status-questionnaire',
  standalone: false,
  template: `
    <section class="flow-page questionnaire" aria-labelledby="questionnaire-title">
      <h1 id="questionnaire-title">{{ 'common.labels.questionnaire_heading' | translate }}</h1>
      <p class="question">{{ 'common.labels.seventh_proviso_question' | translate }}</p>
      <div role="radiogroup" class="questionnaire-answers">
        @for (a of answers; track a.value) {
          <label class="answer">
            <input type="radio" name="SeventhProvisio139" [id]="'sp-answer-' + a.value" [value]="a.value"
                   [checked]="state.answer === a.value" (change)="choose(a.value)" />
            {{ a.label | translate }}
          </label>
          @if (a.value === 'Y') {
            <lib-info-tip id="sp-answer-Y-tip" key="common.labels.seventh_proviso_tooltip" />
            <div class="conditions">
              @for (c of conditions; track c.flag; let i = $index) {
                <label class="condition">
                  <input type="checkbox" [id]="'sp-condition-' + (i + 1)" [checked]="state.ticked[i]" [disabled]="!boxEnabled(i)"
                         (change)="tick(i, $any($event.target).checked)" />
                  {{ c.label | translate }}
                </label>
              }
            </div>
          }
        }
      </div>
      <p id="filing_return_income_section_139_1_err" [class.hidden]="!showError" [class.error]="showError" role="alert">
        {{ 'common.labels.seventh_proviso_error' | translate }}
      </p>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="questionnaire-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="questionnaire-continue" [disabled]="!canContinue" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
    </section>
  `,
  // The Y answer's tip stands by its label, not a whole choice's gap away.
  styles: [`.hidden { display: none; } .error { color: #c62828; } #sp-answer-Y-tip { margin-left: -1.25rem; }`],
})
export class FilingStatusQuestionnaireComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly json = inject(JSONService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly translate = inject(TranslateService);
  private readonly shared = inject(OrvaneSharedService);
  readonly conditions = CONDITIONS;
  readonly answers: Array<{ value: Answer; label: string }> = [
    { value: 'N', label: 'common.labels.seventh_proviso_answer_N' },
    { value: 'Y', label: 'common.labels.seventh_proviso_answer_Y' },
    { value: 'NA', label: 'common.labels.seventh_proviso_answer_NA' },
  ];
  form = '';
  state: QuestionnaireState = { answer: '', ticked: [false, false, false, false], condition1: '' };
  showError = false;

  ngOnInit(): void {
    this.form = String(this.root.selectedITR ?? '');
    DynamicTranslateLoader.ITR = this.form;
    this.translate.use(this.shared.getLangbyItr(this.form));
    this.state = initialQuestionnaire(this.form, (id) => this.json.getRawDataByKey(id));
  }

  get canContinue(): boolean {
    return canContinueQuestionnaire(this.state);
  }

  boxEnabled(i: number): boolean {
    return this.state.answer === 'Y' && (i > 0 || offersDepositCondition(this.form));
  }

  choose(a: Answer): void {
    this.state.answer = a;
    if (a !== 'Y') this.state.ticked = [false, false, false, false];
  }

  tick(i: number, on: boolean): void {
    this.state.ticked[i] = on;
  }

  continue(): void {
    const writes = questionnaireWrites(this.form, this.state);
    if (writes === 'error') {
      this.showError = true;
      return;
    }
    this.showError = false;
    for (const w of writes) {
      if ('set' in w) this.json.setJsonDataByKey(w.set, w.value);
      else this.json.deleteJSONDataBykey(w.remove);
    }
    const back = this.root.pathFromWhereQRouted;
    if (back) {
      this.root.pathFromWhereQRouted = '';
      this.router.navigateByUrl(back);
      return;
    }
    if (this.form === 'ITR1' || this.form === 'ITR4') {
      const loader = this.dialogs.loader();
      this.router.navigateByUrl(formRoute(this.root.routingAy, this.form, 'fo-schedules-summary')).finally(() => loader.close());
    } else {
      this.router.navigateByUrl(formRoute(this.root.routingAy, this.form, 'fo-select-schedules'));
    }
  }

  back(): void {
    const back = this.root.pathFromWhereQRouted;
    if (back) {
      this.root.pathFromWhereQRouted = '';
      this.router.navigateByUrl(back);
    } else if (this.root.usingSavedDraft === true) {
      this.router.navigateByUrl(`${yearRoute(this.root.routingAy)}/fo-file-itr-return-home`);
    } else if (this.root.modeOfDataImport === 'import_json') {
      this.router.navigateByUrl(`${yearRoute(this.root.routingAy)}/fo-upload-itr-json`);
    } else {
      this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-lets-get-started'));
    }
  }
}
