// The ITR-4 rule map, assembled from the twelve section rule maps in the
// fixed order.
import './field-reads';
import type { RuleMap } from '../engine-api';
import { createStaticMap, type SectionName } from '../definition/itr4-definition';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { buildPersonalInformationRules } from './personal-information.rules';
import { buildGrossTotalIncomeRules } from './gross-total-income.rules';
import { buildLtcg112ARules } from './ltcg112a.rules';
import { buildTotalDeductionsRules } from './deductions.rules';
import { buildDisclosureExemptIncomeRules } from './disclosure-exempt-income.rules';
import { buildTotalTaxLiabilityRules } from './tax-liability.rules';
import { buildTaxPaidRules } from './tax-paid.rules';
import { buildTaxSummaryRules } from './tax-summary.rules';
import { buildFixedBlockRules, buildTaxReturnPreparerRules, buildVerificationRules } from './verification.rules';

export type ITR4SectionRuleMaps = Record<SectionName, RuleMap>;

/** The order in which the section rule maps are merged into `changeMapITR4`. */
export const RULE_MERGE_ORDER: readonly SectionName[] = [
  'TaxSummaryDetails',
  'Personal_Information',
  'Total_Tax_Liability',
  'Tax_Paid',
  'Disclosure_Exempt_Income',
  'Total_Deductions',
  'Gross_Total_Income',
  'CreationInfo',
  'Form_ITR4',
  'Verification',
  'TaxReturnPreparer',
  'LTCG112A',
];

export function buildSectionRuleMaps(ctx: FormRuleContext): ITR4SectionRuleMaps {
  return {
    Form_ITR4: buildFixedBlockRules(ctx, 'Form_ITR4'),
    CreationInfo: buildFixedBlockRules(ctx, 'CreationInfo'),
    Personal_Information: buildPersonalInformationRules(ctx),
    Gross_Total_Income: buildGrossTotalIncomeRules(ctx),
    Disclosure_Exempt_Income: buildDisclosureExemptIncomeRules(ctx),
    LTCG112A: buildLtcg112ARules(ctx),
    Total_Deductions: buildTotalDeductionsRules(ctx),
    Tax_Paid: buildTaxPaidRules(ctx),
    Total_Tax_Liability: buildTotalTaxLiabilityRules(ctx),
    TaxSummaryDetails: buildTaxSummaryRules(ctx),
    Verification: buildVerificationRules(ctx),
    TaxReturnPreparer: buildTaxReturnPreparerRules(ctx),
  };
}

/** `createStaticMap`, then the section maps copied in the merge order into one map. */
export function buildChangeMapITR4(sections: ITR4SectionRuleMaps): RuleMap {
  createStaticMap();
  const out: RuleMap = new Map();
  for (const s of RULE_MERGE_ORDER) for (const [k, v] of sections[s]) out.set(k, v);
  return out;
}
