// The root rule service of ITR-1 and its section services. The page supplies
// the rules' view of the engine under ITR1_RULE_CONTEXT.
import { Inject, Injectable, InjectionToken } from '@angular/core';
import type { RuleMap } from './engine-api';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { buildPersonalInformationRules } from './rules/personal-information.rules';
import { buildFixedBlockRules, buildTaxReturnPreparerRules, buildVerificationRules } from './rules/verification.rules';
import { buildTaxPaidRules } from './rules/tax-paid.rules';
import { buildComputedSectionRules } from './rules/computed-sections.rules';
import { buildChangeMapITR1 } from './rules/change-map-itr1';

export const ITR1_RULE_CONTEXT = new InjectionToken<FormRuleContext>('ITR1_RULE_CONTEXT');

@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Personal_InformationService {
  changeMapITR1Personal_Information: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Personal_Information = buildPersonalInformationRules(ctx);
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1VerificationService {
  changeMapITR1Verification: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Verification = buildVerificationRules(ctx);
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1TaxReturnPreparerService {
  changeMapITR1TaxReturnPreparer: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1TaxReturnPreparer = buildTaxReturnPreparerRules(ctx);
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1CreationInfoService {
  changeMapITR1CreationInfo: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1CreationInfo = buildFixedBlockRules(ctx, 'CreationInfo');
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Form_ITR1Service {
  changeMapITR1Form_ITR1: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Form_ITR1 = buildFixedBlockRules(ctx, 'Form_ITR1');
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Tax_PaidService {
  changeMapITR1Tax_Paid: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Tax_Paid = buildTaxPaidRules(ctx);
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Gross_Total_IncomeService {
  changeMapITR1Gross_Total_Income: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Gross_Total_Income = buildComputedSectionRules(ctx, 'Gross_Total_Income');
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Total_DeductionsService {
  changeMapITR1Total_Deductions: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Total_Deductions = buildComputedSectionRules(ctx, 'Total_Deductions');
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Total_Tax_LiabilityService {
  changeMapITR1Total_Tax_Liability: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1Total_Tax_Liability = buildComputedSectionRules(ctx, 'Total_Tax_Liability');
  }
}
@Injectable({ providedIn: 'root' })
export class ChangeMapITR1TaxSummaryDetailsService {
  changeMapITR1TaxSummaryDetails: RuleMap;
  constructor(@Inject(ITR1_RULE_CONTEXT) ctx: FormRuleContext) {
    this.changeMapITR1TaxSummaryDetails = buildComputedSectionRules(ctx, 'TaxSummaryDetails');
  }
}

@Injectable({ providedIn: 'root' })
export class ChangeMapITR1Service {
  changeMapITR1: RuleMap;
  constructor(
    gti: ChangeMapITR1Gross_Total_IncomeService,
    pi: ChangeMapITR1Personal_InformationService,
    td: ChangeMapITR1Total_DeductionsService,
    ttl: ChangeMapITR1Total_Tax_LiabilityService,
    tp: ChangeMapITR1Tax_PaidService,
    ver: ChangeMapITR1VerificationService,
    ci: ChangeMapITR1CreationInfoService,
    form: ChangeMapITR1Form_ITR1Service,
    trp: ChangeMapITR1TaxReturnPreparerService,
    tsd: ChangeMapITR1TaxSummaryDetailsService,
  ) {
    this.changeMapITR1 = buildChangeMapITR1({
      Gross_Total_Income: gti.changeMapITR1Gross_Total_Income,
      Personal_Information: pi.changeMapITR1Personal_Information,
      Total_Deductions: td.changeMapITR1Total_Deductions,
      Total_Tax_Liability: ttl.changeMapITR1Total_Tax_Liability,
      Tax_Paid: tp.changeMapITR1Tax_Paid,
      Verification: ver.changeMapITR1Verification,
      CreationInfo: ci.changeMapITR1CreationInfo,
      Form_ITR1: form.changeMapITR1Form_ITR1,
      TaxReturnPreparer: trp.changeMapITR1TaxReturnPreparer,
      TaxSummaryDetails: tsd.changeMapITR1TaxSummaryDetails,
    });
  }
}
