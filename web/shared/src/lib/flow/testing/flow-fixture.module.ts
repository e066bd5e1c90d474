import { Component, NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { Router, RouterModule } from '@angular/router';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { JSONService } from '../../engine/services/json.service';
import { FormEngine } from '../../engine/engine';
import { RootService } from '../../root/root.service';
import { ScheduleCategory } from '../../root/schedule-catalogue';
import { EditScreenBase } from '../../screens/ui/edit-screen-base';
import { ScreenDef } from '../../screens/edit-screen';
import { OrvaneScreensModule } from '../../screens/ui/orvane-screens.module';
import { OrvaneFlowModule } from '../orvane-flow.module';
import { bankAccountRoutes } from '../../root/orvane-shared-routes';
import { formPageRoute, saveReturnDraft } from '../flow-engine';
import { FIXTURE_SCHEDULE, startFixtureReturn } from './flow-fixture-form';

const PAN = 'ABCDE1234F';
const S = FIXTURE_SCHEDULE;

export function fixtureCatalogue(): ScheduleCategory[] {
  return [
    {
      CategoryName: 'Income',
      selectAllFlag: false,
      TotalSelected: 2,
      child: [
        { scheduleId: 'Personal_Information', title: 'Personal Information', desc: '', symbolText: 'PI', isSelected: true, isMandatory: true, RoutePath: 'personal_information', isConfirmed: false, SeqId: 1 },
        { scheduleId: S, title: 'Income details', desc: '', symbolText: 'ID', isSelected: true, isMandatory: true, RoutePath: 'income_details', isConfirmed: false, SeqId: 2 },
      ],
    },
  ];
}

// The tile texts the engine's summary asks of the form (a real form ships them in its own file).
const FIXTURE_TEXTS = {
  itr1: {
    form: {
      labels: { personal_information: 'Personal Information', income_details: 'Income details' },
      notes: { personal_information: 'Bank accounts', income_details: 'An amount, a note above 50000' },
    },
  },
};

// The fixture's one schedule as its preview tab shows it.
@Component({
  selector: 'lib-fixture-income-preview',
  standalone: false,
  template: `<table class="fixture-preview"><tr><td>Amount</td><td class="pv-amount">{{ v('Amount') }}</td></tr><tr><td>Note</td><td class="pv-note">{{ v('Note') }}</td></tr><tr><td>Total</td><td class="pv-total">{{ v('Total') }}</td></tr></table>`,
})
export class FixtureIncomePreviewComponent {
  v(m: string): string {
    return String(JSONService.engine.record.getJsonDataByKey(`Income_Details.${m}`) ?? '');
  }
}

/**
 * The fixture's return, started once per hand-over like a real form's maps:
 * with the PAN the filing began with, else a fixed one for pages opened directly.
 */
export function ensureFixture(root: RootService): FormEngine {
  const eng = JSONService.engine;
  root.takeHandOver();
  if (!root.initiatedMaps) {
    root.selectedITR = 'ITR1';
    if (!root.routingAy) root.routingAy = '26';
    if (!root.assessmentYear) root.assessmentYear = '2026';
    root.selectedSchedulesDataITR1 = fixtureCatalogue();
    const pan = /^[A-Z]{5}[0-9]{4}[A-Z]$/.test(String(root.panInput ?? '')) ? String(root.panInput) : PAN;
    startFixtureReturn(eng, pan, [{ component: FixtureIncomePreviewComponent, name: 'Income details', ID: S }]);
    root.initiatedMaps = true;
  }
  return eng;
}

// The start of a filing on the fixture: its return, then the engine's questionnaire.
@Component({
  selector: 'lib-fixture-questionnaire',
  standalone: false,
  template: `<section class="fixture-questionnaire"><lib-filing-status-questionnaire /></section>`,
})
export class FixtureQuestionnaireComponent {
  private readonly root = inject(RootService);
  constructor() {
    ensureFixture(this.root);
  }
}

// The fixture's schedule selection, where the summary's Back and Add More lead.
@Component({
  selector: 'lib-fixture-select-schedules',
  standalone: false,
  template: `<section class="fixture-select-schedules"><lib-select-schedules /></section>`,
})
export class FixtureSelectSchedulesComponent {
  private readonly root = inject(RootService);
  constructor() {
    ensureFixture(this.root);
  }
}

// The fixture's return summary: the engine's summary, as the later forms show it.
@Component({
  selector: 'lib-fixture-summary',
  standalone: false,
  template: `<section class="fixture-summary"><lib-schedules-summary selectedItr="ITR1" /></section>`,
})
export class FixtureSummaryComponent {
  private readonly root = inject(RootService);
  constructor() {
    ensureFixture(this.root);
  }
}

// The fixture's personal page: the bank panel.
@Component({
  selector: 'lib-fixture-personal',
  standalone: false,
  template: `
    <div class="flow-page fixture-personal">
      <lib-bank-details-accordion name="Personal_Information.Bank_Details" root="Personal_Information.Bank_Details"></lib-bank-details-accordion>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="personal_back" (click)="back()">Back</button>
        <button type="button" class="btn btn-primary" id="personal_confirm" (click)="confirm()">Confirm</button>
      </div>
    </div>
  `,
})
export class FixturePersonalComponent {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  constructor() {
    ensureFixture(this.root);
  }
  confirm(): void {
    for (const c of this.root.selectedSchedulesDataITR1) for (const t of c.child) if (t.scheduleId === 'Personal_Information') t.isConfirmed = true;
    this.back();
  }
  back(): void {
    saveReturnDraft(this.root, JSONService.engine);
    void this.router.navigateByUrl(formPageRoute(this.root, 'fo-schedules-summary', 'ITR1'));
  }
}

// The fixture's schedule: an amount, a note and a computed total.
@Component({
  selector: 'lib-fixture-income',
  standalone: false,
  template: `
    <div class="flow-page fixture-income">
      <h1 class="flow-heading">Income details</h1>
      <form id="Income_Details" name="Income_Details" (submit)="$event.preventDefault()">
        <label>Amount <input type="text" id="Income_Details.Amount" name="Income_Details.Amount" [value]="getData('Income_Details.Amount') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)"></label>
        <div id="Income_Details.Amount_err" class="field-err"></div>
        <label>Note <input type="text" id="Income_Details.Note" name="Income_Details.Note" [value]="getData('Income_Details.Note') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)"></label>
        <div id="Income_Details.Note_err" class="field-err"></div>
        <label>Total <output id="Income_Details.Total" name="Income_Details.Total">{{ getData('Income_Details.Total') }}</output></label>
      </form>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="income_back" (click)="goBack()">Back</button>
        <button type="button" class="btn btn-primary" id="income_save" (click)="saveData()">Confirm</button>
      </div>
    </div>
  `,
})
export class FixtureIncomeComponent extends EditScreenBase {
  private readonly root = inject(RootService);
  private readonly routes = inject(Router);
  protected readonly engine = ensureFixture(this.root);
  readonly screenDef: ScreenDef = { title: 'Income details', pageKey: S, rootId: S, formId: 'ITR1' };
  protected readonly hooks = {
    saveDraft: () => saveReturnDraft(this.root, this.engine),
    confirmTile: () => {
      for (const c of this.root.selectedSchedulesDataITR1) for (const t of c.child) if (t.scheduleId === S) t.isConfirmed = true;
    },
    back: () => void this.routes.navigateByUrl(formPageRoute(this.root, 'fo-schedules-summary', 'ITR1')),
  };
}

// A small form that stands in for ITR-1 in test builds, to walk the flow end to end.
@NgModule({
  declarations: [FixtureQuestionnaireComponent, FixtureSelectSchedulesComponent, FixtureSummaryComponent, FixtureIncomeComponent, FixturePersonalComponent, FixtureIncomePreviewComponent],
  imports: [
    CommonModule,
    TranslatePipe,
    OrvaneScreensModule,
    OrvaneFlowModule,
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
      { path: 'fo-filing-status-questionnaire', component: FixtureQuestionnaireComponent },
      { path: 'fo-select-schedules', component: FixtureSelectSchedulesComponent },
      { path: 'fo-schedules-summary', component: FixtureSummaryComponent },
      { path: 'taxsummarydetails', redirectTo: 'fo-schedules-summary' },
      { path: 'income_details', component: FixtureIncomeComponent },
      { path: 'personal_information', component: FixturePersonalComponent },
      ...bankAccountRoutes,
    ]),
  ],
})
export class FlowFixtureFormModule {
  constructor() {
    inject(TranslateService).setTranslation('en', FIXTURE_TEXTS, true);
  }
}
