// Rules of TaxSummaryDetails: copies of the heads, deductions, tax lines and
// taxes paid; advance and self-assessment tax from the payments; the refund
// or the balance payable, only one of them available at a time.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { refundOrBalance, splitTaxPayments } from 'orvane-shared/lib/tax';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { buildRules, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { SUMMARY } from './tax-liability.ids';
import { taxPaymentRows } from './interest';
import { SUMMARY_COPIES } from './tax-summary.copies';

export function buildTaxSummaryRules(ctx: FormRuleContext): RuleMap {
  const r = readers(ctx);
  const computed = (f: () => number): RuleOverrides => ({ isEditable: () => false, Formula: f });
  const split = () => splitTaxPayments(taxPaymentRows(r));
  const figures = () => refundOrBalance(r.n(SUMMARY.paid), r.n(SUMMARY.liability));

  const rules: Record<string, RuleOverrides> = {};
  for (const [copy, source] of SUMMARY_COPIES) rules[copy] = computed(() => r.n(source));
  Object.assign(rules, {
    [SUMMARY.tds]: computed(() => r.n(SUMMARY.tds1) + r.n(SUMMARY.tds2) + r.n(SUMMARY.tds3)),
    [SUMMARY.advanceTax]: computed(() => split().advance),
    [SUMMARY.selfAssessmentTax]: computed(() => split().selfAssessment),
    [SUMMARY.refund]: { ...computed(() => figures().refund), isAvailable: () => figures().hasRefund },
    [SUMMARY.balance]: { ...computed(() => figures().balance), isAvailable: () => !figures().hasRefund },
  });
  return buildRules(ctx, fieldIdsOf('TaxSummaryDetails'), rules, () => ({ isEditable: () => false }));
}
