// ITR-2's tax-credit schedules: the shared rules with ITR-2's wording, its
// notices and the approach boxes of its taxes-paid page.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import * as kit from 'orvane-shared/lib/form-kit/tax-credit-rules';
import { keepFieldsWithDraft } from 'orvane-shared/lib/engine/kept-values';
import { TT } from './taxes-paid.texts';

export { SALARY_EXEMPT, TDS2_SMART, tcsCarriedForward, tdsCarriedForward, tdsTotals, taxPaymentSplitRules } from 'orvane-shared/lib/form-kit/tax-credit-rules';

export const TAX_NOTICES = { tds: 'common.labels.tds_popup', tcs: 'common.labels.tcs_popup' };
export const APPROACH = 'TaxPaid.TaxPaid_TE1';
export const BOXES = ['TaxPaid.TaxPaid_TE2', 'TaxPaid.TaxPaid_TE3', 'TaxPaid.TaxPaid_TE4', 'TaxPaid.TaxPaid_TE5', 'TaxPaid.TaxPaid_TE6'];
// The approach and its purposes are the page's own answers, not the return's: the draft keeps them.
keepFieldsWithDraft([APPROACH, ...BOXES]);

const ITR2_TAX_CREDIT: kit.TaxCreditForm = {
  texts: { ...TT, notInForm: TT.notInItr2 },
  notices: TAX_NOTICES,
  tcsNotice: (claimed, other, owner) => claimed > 0 && (other > 0 || owner === '2'),
  approach: { id: APPROACH, boxes: BOXES },
  otherPersonGroup: 'ScheduleTDS2.ScheduleTDS2_Gr7',
  last8ADeposit: '2026-12-31',
  tcsOther: kit.TCS_OTHER_FLAT,
};

type Rules = Record<string, RuleOverrides>;
export const tds1Rules = (ctx: FormRuleContext): Rules => kit.tds1Rules(ctx, ITR2_TAX_CREDIT);
export const tdsOtherRules = (ctx: FormRuleContext, spec: Parameters<typeof kit.tdsOtherRules>[2]): Rules => kit.tdsOtherRules(ctx, ITR2_TAX_CREDIT, spec);
export const tcsRules = (ctx: FormRuleContext): Rules => kit.tcsRules(ctx, ITR2_TAX_CREDIT);
export const scheduleItRules = (ctx: FormRuleContext): Rules => kit.scheduleItRules(ctx, ITR2_TAX_CREDIT);
export const taxPaidRules = (ctx: FormRuleContext): Rules => kit.approachRules(ctx, ITR2_TAX_CREDIT, 'TaxPaid');
