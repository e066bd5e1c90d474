import { Component, AfterViewInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../../root/root.service';
import { FormEngine } from '../../engine/engine';
import { EditScreenBase } from '../../screens/ui/edit-screen-base';
import { ScreenDef } from '../../screens/edit-screen';
import { declarationKey } from '../verification-text';
import { getReturnFileSec } from '../../engine/common-functions';
import { engineRoute, flowEngine, formPageRoute, saveReturnDraft } from '../flow-engine';

const CAPACITY = 'Verification.Capacity';
const NAME = 'Verification.Declaration.AssesseeVerName';

// The verification declaration of the return; its save leads to the internal validation.
@Component({
  selector: 'app-preview-submit-form',
  standalone: false,
  template: `
    <div class="flow-page preview-submit-form">
      <h1 class="flow-heading">{{ 'common.headers.preview_submit_your_return' | translate }}</h1>
      <p class="mandatory-note"><span class="star">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
      <form id="random" name="random" (submit)="$event.preventDefault()">
        <div class="declaration-line">
          <input type="checkbox" id="declaration_tick" aria-label="Declaration" [checked]="declarationTicked" (change)="declarationTicked = $any($event.target).checked">
          <span>I, </span>
          <input type="text" id="Verification.Declaration.AssesseeVerName" name="Verification.Declaration.AssesseeVerName" placeholder="Full Name" [disabled]="!capacityChosen" [value]="getData('Verification.Declaration.AssesseeVerName') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          <div id="Verification.Declaration.AssesseeVerName_err" class="field-err text-danger small"></div>
          <span> , son/daughter of </span>
          <input type="text" id="Verification.Declaration.FatherName" name="Verification.Declaration.FatherName" placeholder="Full Name" [value]="getData('Verification.Declaration.FatherName') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          <div id="Verification.Declaration.FatherName_err" class="field-err text-danger small"></div>
          <span>{{ declareKey | translate }}</span>
          <span> I further declare that I am making returns in my capacity as </span>
          <select id="Verification.Capacity" name="Verification.Capacity" (change)="chooseCapacity($event)">
            <option value="">{{ 'common.labels.select' | translate }}</option>
            @for (c of capacities; track c) {
              <option [value]="c" [selected]="getData('Verification.Capacity') == c">{{ capacityLabel(c) }}</option>
            }
          </select>
          <div id="Verification.Capacity_err" class="field-err text-danger small"></div>
          <span> and I am also competent to make this return and verify it. </span>
          <span> I am holding Permanent Account Number </span>
          <input type="text" id="Verification.Declaration.AssesseeVerPAN" name="Verification.Declaration.AssesseeVerPAN" class="capitalise" maxlength="10" [value]="getData('Verification.Declaration.AssesseeVerPAN') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          <div id="Verification.Declaration.AssesseeVerPAN_err" class="field-err text-danger small"></div>
          @if (under92CD) { <span class="declare-92cd">{{ 'common.labels.declare_92cd' | translate }}</span> }
        </div>
        <label>{{ 'common.labels.place' | translate }} <span class="star">*</span>
          <input type="text" id="Verification.Place" name="Verification.Place" [title]="placeNote()" [value]="getData('Verification.Place') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
        </label>
        <div id="Verification.Place_err" class="field-err text-danger small"></div>
        <p>{{ 'common.labels.date' | translate }} <span class="system-date">{{ systemDate }}</span></p>
        @if (preparerAvailable) {
          <fieldset class="preparer-block">
            <p>{{ 'common.labels.trp_intro' | translate }}</p>
            <label>{{ (formId === 'ITR4' ? 'common.labels.trp_pin' : 'common.labels.trp_id') | translate }}
              <input type="text" id="TaxReturnPreparer.IdentificationNoOfTRP" name="TaxReturnPreparer.IdentificationNoOfTRP" [value]="getData('TaxReturnPreparer.IdentificationNoOfTRP') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
            </label>
            <div id="TaxReturnPreparer.IdentificationNoOfTRP_err" class="field-err text-danger small"></div>
            <label>{{ 'common.labels.trp_name' | translate }}
              <input type="text" id="TaxReturnPreparer.NameOfTRP" name="TaxReturnPreparer.NameOfTRP" [value]="getData('TaxReturnPreparer.NameOfTRP') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
            </label>
            <div id="TaxReturnPreparer.NameOfTRP_err" class="field-err text-danger small"></div>
            <label>{{ (formId === 'ITR4' ? 'common.labels.trp_paid' : 'common.labels.trp_reimbursement') | translate }}
              <input type="text" id="TaxReturnPreparer.ReImbFrmGov" name="TaxReturnPreparer.ReImbFrmGov" [value]="getData('TaxReturnPreparer.ReImbFrmGov') ?? ''" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
            </label>
            <div id="TaxReturnPreparer.ReImbFrmGov_err" class="field-err text-danger small"></div>
          </fieldset>
        }
      </form>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="verification_back" (click)="goBack()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="proceed_to_validation" [disabled]="!declarationTicked" (click)="proceed()">{{ 'common.buttons.proceed_to_validation' | translate }}</button>
      </div>
    </div>
  `,
})
export class PreviewSubmitFormComponent extends EditScreenBase implements AfterViewInit {
  private readonly root = inject(RootService);
  private readonly routes = inject(Router);
  protected readonly engine: FormEngine = flowEngine(this.root);
  readonly screenDef: ScreenDef = { title: 'Verification', pageKey: 'Verification', rootId: 'random', formId: this.engine.formId };
  protected readonly hooks = {
    saveDraft: () => saveReturnDraft(this.root, this.engine),
    confirmTile: () => undefined,
    back: () => void this.routes.navigateByUrl(engineRoute(this.root, 'fo-internal-validation')),
  };
  declarationTicked = false;
  capacityChosen = !!this.engine.record.getJsonDataByKey(CAPACITY);
  declareKey = declarationKey(this.engine.formId);
  capacities = this.engine.getEnum(CAPACITY);
  systemDate = String(this.engine.globalVariables.get('systemDate') ?? '');
  preparerAvailable = this.engine.isAvailable('TaxReturnPreparer');
  under92CD = this.engine.formId !== 'ITR1' && String(getReturnFileSec(this.engine.formId, (id) => this.engine.record.getJsonDataByKey(id)) ?? '') === '19';

  override ngAfterViewInit(): void {
    this.engine.initFunction('Verification');
    super.ngAfterViewInit();
  }

  /** The place's tooltip: the form's own note where its texts carry one (in the page's language), else the English words. */
  placeNote(): string {
    const t = this.translate.instant(`${this.formId.toLowerCase()}.form.notes.verification_place`);
    return typeof t === 'string' && !t.includes('.form.notes.') ? t : 'Please mention the place from where the return is being uploaded.';
  }

  capacityLabel(code: string | number): string {
    const t = this.translate.instant(`${this.formId.toLowerCase()}.form.enums.verification_capacity.${code}`);
    return typeof t === 'string' && !t.includes('.form.enums.') ? t : this.getEnumValue(CAPACITY, String(code));
  }

  chooseCapacity(ev: Event): void {
    this.capacityChosen = (ev.target as HTMLSelectElement).value !== '';
    this.checkChange(ev);
    // "Self" writes the name from the taxpayer's: a message shown while it was empty goes with it.
    const name = this.host.nativeElement.querySelector<HTMLInputElement>(`[id="${NAME}"]`)?.value ?? '';
    if (name !== '') this.model.checkChange(this.page, { id: NAME, name: NAME, value: name });
  }

  proceed(): void {
    this.saveData();
  }

  /** Back to the tax summary (ITR-1, ITR-4) or the return summary; a declaration changed asks first. */
  override goBack(): Promise<boolean> {
    return this.leaveByBack(() => {
      const f = this.engine.formId;
      const page = f === 'ITR1' || f === 'ITR4' ? 'taxsummarydetails' : 'fo-schedules-summary';
      void this.routes.navigateByUrl(formPageRoute(this.root, page, f));
    });
  }
}
