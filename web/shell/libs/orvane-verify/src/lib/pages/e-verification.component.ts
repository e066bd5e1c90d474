import { Component, OnInit, inject } from '@angular/core';
import { OrvaneUtilService } from 'orvane-util';
import { WizardRecord, actYear, dscHandOver, readHandOver } from '../logic/handover';
import { Verifier, VerifyMethod, idLabel, offeredMethods } from '../logic/methods';
import { OrvaneVerifyService } from '../orvane-verify.service';
import { VerifyFlowService } from '../ui/verify-flow.service';

export interface MethodChoice {
  method: VerifyMethod;
  verifier: Verifier | null;
}

const STEPS = [
  'orvaneVerify.labels.enter_details_upload_itr',
  'orvaneVerify.labels.select_method_of_verification',
  'orvaneVerify.labels.verify',
  'orvaneVerify.labels.return_verified_successfully',
];

// The wizard: header card, step indicator, and the options, EVC or DSC step.
@Component({
  selector: 'lib-e-verification',
  standalone: false,
  template: `
    @if (view === 'dsc') {
      <lib-dsc-verification [embedded]="true" (back)="showOptions()"></lib-dsc-verification>
    } @else {
      <section id="e-verification" class="container py-3">
        <h2 id="ev-heading">{{ 'orvaneVerify.headers.e_verify' | translate }}</h2>
        <ol class="ev-steps list-unstyled d-flex gap-3" aria-label="steps">
          @for (s of steps; track s; let i = $index) {
            <li class="ev-step" [class.done]="i < step" [class.current]="i === step" [attr.aria-current]="i === step ? 'step' : null">
              <span class="ev-step-no">{{ i + 1 }}</span> {{ s | translate }}
            </li>
          }
        </ol>
        <div class="card p-3 mb-3 ev-header-card">
          <div class="row">
            <div class="col"><div class="ev-label">{{ idLabel | translate }}</div><div id="ev-pan">{{ record.loggedInPan }}</div></div>
            <div class="col"><div class="ev-label">{{ 'orvaneVerify.labels.itr' | translate }}</div><div id="ev-itr">{{ record.name }}</div></div>
            <div class="col"><div class="ev-label">{{ 'orvaneVerify.labels.assessment_year' | translate }}</div><div id="ev-ay">{{ record.assmentYear }}</div></div>
            <div class="col"><div class="ev-label">{{ 'orvaneVerify.labels.applicable_act' | translate }}</div>
              <div id="ev-act">{{ 'orvaneVerify.labels.ita_year' | translate: { year: year } }}</div></div>
          </div>
        </div>
        @if (view === 'options') {
          <lib-verification-options [record]="record" [methods]="methods" [verifier]="verifier"
            (verifierChange)="verifier = $event" (netBankingFound)="onNetBankingLogin()"
            (continued)="onContinue($event)" (back)="backToChoice()"></lib-verification-options>
        } @else if (view === 'evc') {
          <lib-evc-verification [record]="record" [kind]="evcKind" [verifier]="verifier" (back)="showOptions()"></lib-evc-verification>
        }
      </section>
    }`,
})
export class EVerificationComponent implements OnInit {
  private readonly verify = inject(OrvaneVerifyService);
  private readonly util = inject(OrvaneUtilService);
  private readonly flow = inject(VerifyFlowService);
  readonly steps = STEPS;
  record!: WizardRecord;
  methods: VerifyMethod[] = [];
  verifier: Verifier | null = null;
  view: 'options' | 'evc' | 'dsc' = 'options';
  step = 1;
  evcKind: 'bank' | 'demat' = 'bank';

  get idLabel(): string {
    return idLabel(this.record.role);
  }
  get year(): string {
    return actYear(this.record.actType);
  }

  ngOnInit(): void {
    this.record = readHandOver(this.verify.getEVerificationData());
    this.methods = offeredMethods(this.record.optionsRequired, this.util.getLoggedIn(), this.record.role);
  }

  onNetBankingLogin(): void {
    this.methods = offeredMethods(this.record.optionsRequired, this.util.getLoggedIn(), this.record.role, true);
  }

  onContinue(c: MethodChoice): void {
    if (c.method === 'verifyUsingBankAccount' || c.method === 'verifyUsingDematAccount') {
      this.evcKind = c.method === 'verifyUsingBankAccount' ? 'bank' : 'demat';
      this.verifier = c.verifier;
      this.view = 'evc';
      this.step = 2;
    } else if (c.method === 'verifyUsingDSC' && c.verifier) {
      this.verify.setDscVerificationData(dscHandOver(this.record, c.verifier.verifierPan, c.verifier.repFlag));
      this.view = 'dsc';
    }
  }

  showOptions(): void {
    this.view = 'options';
    this.step = 1;
  }

  backToChoice(): void {
    this.flow.back(this.record);
  }
}
