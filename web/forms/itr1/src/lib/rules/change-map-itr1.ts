// The ITR-1 rule map, assembled from the section rule maps in the fixed order.
import './field-reads';
import type { RuleMap } from '../engine-api';
import { createStaticMap } from '../definition/itr1-definition';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { buildPersonalInformationRules } from './personal-information.rules';
import { buildFixedBlockRules, buildTaxReturnPreparerRules, buildVerificationRules } from './verification.rules';
import { buildTaxPaidRules } from './tax-paid.rules';
import { buildComputedSectionRules } from './computed-sections.rules';

export interface ITR1SectionRuleMaps {
  Gross_Total_Income: RuleMap;
  Personal_Information: RuleMap;
  Total_Deductions: RuleMap;
  Total_Tax_Liability: RuleMap;
  Tax_Paid: RuleMap;
  Verification: RuleMap;
  CreationInfo: RuleMap;
  Form_ITR1: RuleMap;
  TaxReturnPreparer: RuleMap;
  TaxSummaryDetails: RuleMap;
}

export function buildSectionRuleMaps(ctx: FormRuleContext): ITR1SectionRuleMaps {
  return {
    Gross_Total_Income: buildComputedSectionRules(ctx, 'Gross_Total_Income'),
    Personal_Information: buildPersonalInformationRules(ctx),
    Total_Deductions: buildComputedSectionRules(ctx, 'Total_Deductions'),
    Total_Tax_Liability: buildComputedSectionRules(ctx, 'Total_Tax_Liability'),
    Tax_Paid: buildTaxPaidRules(ctx),
    Verification: buildVerificationRules(ctx),
    CreationInfo: buildFixedBlockRules(ctx, 'CreationInfo'),
    Form_ITR1: buildFixedBlockRules(ctx, 'Form_ITR1'),
    TaxReturnPreparer: buildTaxReturnPreparerRules(ctx),
    TaxSummaryDetails: buildComputedSectionRules(ctx, 'TaxSummaryDetails'),
  };
}

/** `createStaticMap`, then the section maps copied in this order into one map. */
export function buildChangeMapITR1(sections: ITR1SectionRuleMaps): RuleMap {
  createStaticMap();
  const out: RuleMap = new Map();
  for (const s of [
    'Gross_Total_Income',
    'Personal_Information',
    'Total_Deductions',
    'Total_Tax_Liability',
    'Tax_Paid',
    'Verification',
    'CreationInfo',
    'Form_ITR1',
    'TaxReturnPreparer',
    'TaxSummaryDetails',
  ] as const) {
    for (const [k, v] of sections[s]) out.set(k, v);
  }
  return out;
}
