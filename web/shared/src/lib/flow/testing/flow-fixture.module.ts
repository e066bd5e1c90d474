import { Component, NgModule, OnInit, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { Router, RouterModule } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';
import { JSONService } from '../../engine/services/json.service';
import { FormEngine } from '../../engine/engine';
import { RootService } from '../../root/root.service';
import { ScheduleCategory } from '../../root/schedule-catalogue';
import { EditScreenBase } from '../../screens/ui/edit-screen-base';
import { ScreenDef } from '../../screens/edit-screen';
import { OrvaneScreensModule } from '../../screens/ui/orvane-screens.module';
import { OrvaneFlowModule } from '../orvane-flow.module';
import { bankAccountRoutes } from '../../root/orvane-shared-routes';
import { engineRoute, formPageRoute, saveReturnDraft } from '../flow-engine';
import { FIXTURE_BANK, FIXTURE_SCHEDULE, startFixtureReturn } from './flow-fixture-form';

const PAN = 'ABCDE1234F';
const S = FIXTURE_SCHEDULE;

function catalogue(): ScheduleCategory[] {
  return [
    {
      CategoryName: 'Income',
      selectAllFlag: false,
      TotalSelected: 1,
      child: [
        { scheduleId: S, title: 'Income details', desc: '', symbolText: 'ID', isSelected: true, isMandatory: true, RoutePath: 'income_details', isConfirmed: false, SeqId: 1 },
      ],
    },
  ];
}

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

function ensureFixture(root: RootService): FormEngine {
  const eng = JSONService.engine;
  if (!FixtureState.started) {
    root.selectedITR = 'ITR1';
    if (!root.routingAy) root.routingAy = '26';
    if (!root.assessmentYear) root.assessmentYear = '2026';
    root.selectedSchedulesDataITR1 = catalogue();
    startFixtureReturn(eng, PAN, [{ component: FixtureIncomePreviewComponent, name: 'Income details', ID: S }]);
    FixtureState.started = true;
  }
  return eng;
}

export const FixtureState = { started: false };

// The fixture's return summary: its schedule tile and the way on to the verification.
@Component({
  selector: 'lib-fixture-summary',
  standalone: false,
  template: `
    <div class="flow-page fixture-summary">
      <h1 class="flow-heading">Return summary</h1>
      @for (cat of root.selectedSchedulesDataITR1; track cat.CategoryName) {
        @for (t of cat.child; track t.scheduleId) {
          <div class="card schedule-tile" [attr.data-id]="t.scheduleId" [class.confirmed]="t.isConfirmed">
            <span class="tile-title">{{ t.title }}</span>
            <span class="tile-state">{{ t.isConfirmed ? 'Confirmed' : 'Not confirmed' }}</span>
            <button type="button" class="btn btn-link open-tile" (click)="openTile(t.RoutePath)">Open</button>
          </div>
        }
      }
      <button type="button" class="btn btn-link" id="open_bank" (click)="openTile('personal_information')">Bank accounts</button>
      <div class="flow-buttons">
        <button type="button" class="btn btn-primary" id="proceed_verification" (click)="proceed()">Proceed to Verification</button>
      </div>
    </div>
  `,
})
export class FixtureSummaryComponent implements OnInit {
  readonly root = inject(RootService);
  private readonly router = inject(Router);

  ngOnInit(): void {
    ensureFixture(this.root);
  }

  openTile(path: string): void {
    void this.router.navigateByUrl(formPageRoute(this.root, path, 'ITR1'));
  }

  proceed(): void {
    void this.router.navigateByUrl(engineRoute(this.root, 'fo-preview-submit-form'));
  }
}

// The fixture's personal page: the bank panel.
@Component({
  selector: 'lib-fixture-personal',
  standalone: false,
  template: `
    <div class="flow-page fixture-personal">
      <lib-bank-details-accordion name="Personal_Information.Bank_Details" root="Personal_Information.Bank_Details"></lib-bank-details-accordion>
      <button type="button" class="btn btn-outline-primary" id="personal_back" (click)="back()">Back</button>
    </div>
  `,
})
export class FixturePersonalComponent {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  constructor() {
    ensureFixture(this.root);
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
  declarations: [FixtureSummaryComponent, FixtureIncomeComponent, FixturePersonalComponent, FixtureIncomePreviewComponent],
  imports: [
    CommonModule,
    TranslatePipe,
    OrvaneScreensModule,
    OrvaneFlowModule,
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
      { path: 'fo-schedules-summary', component: FixtureSummaryComponent },
      { path: 'taxsummarydetails', redirectTo: 'fo-schedules-summary' },
      { path: 'income_details', component: FixtureIncomeComponent },
      { path: 'personal_information', component: FixturePersonalComponent },
      ...bankAccountRoutes,
    ]),
  ],
})
export class FlowFixtureFormModule {}
