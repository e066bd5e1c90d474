// The ITR-1 computed fields in dependency order, for a whole-return pass and
// as the Formula bodies the rule services call by field id.
import { allowedAmounts, chapterVIATotals, claimedAmounts, SECTION_FIELDS, SECTIONS } from './deduction-rules';
import { CLAIM_FORMULAS } from './claims';
import { ITR1_COPIES } from './copies';
import { ID } from './ids';
import { affectedByInput } from './inputs';
import { computeRows } from './rows';
import { scheduleTotals } from './schedule-totals';
import * as inc from './income';
import * as int from './interest';
import * as tax from './tax';
import { Globals, MapValues, Readers } from 'orvane-shared/lib/form-kit/values';

/** A computed field's body: what it reads, and the working values it may remember across passes. */
export type Formula = (v: Readers, g: Globals) => number | undefined;

const allowed = (s: keyof typeof SECTION_FIELDS): Formula => (v) => allowedAmounts(v)[s];

export const ITR1_FORMULAS: ReadonlyArray<readonly [string, Formula]> = [
  [ID.grossSalary, inc.grossSalary],
  [ID.totalAllowances, inc.totalAllowances],
  [ID.netSalary, inc.netSalary],
  [ID.standardDeduction, inc.standardDeduction],
  [ID.deduction16, inc.deduction16],
  [ID.incomeFromSalary, inc.incomeFromSalary],
  [ID.incomeHP, inc.incomeFromHouseProperty],
  [ID.deduction57iia, inc.deduction57iia],
  [ID.incomeOS, inc.incomeFromOtherSources],
  [ID.exemptTotal, inc.exemptIncomeTotal],
  [ID.gain112A, inc.gain112A],
  [ID.gti, inc.grossTotalIncome],
  [ID.gtiWith112A, inc.grossTotalIncomeWith112A],
  ...CLAIM_FORMULAS.map(([id, f]) => [id, f] as const),
  ...SECTIONS.map((s) => [SECTION_FIELDS[s].allowed, allowed(s)] as const),
  ...scheduleTotals([]).map(([id, f]) => [id, f] as const),
  [ID.claimedTotal, (v) => chapterVIATotals(v).claimed],
  [ID.allowedTotal, (v) => chapterVIATotals(v).allowed],
  [ID.totalIncome, tax.totalIncome],
  [ID.slabTax, tax.totalTaxPayable],
  [ID.rebate, tax.rebate],
  [ID.taxAfterRebate, tax.taxAfterRebate],
  [ID.cess, tax.cess],
  [ID.grossTax, tax.grossTax],
  [ID.netTax, tax.netTax],
  [ID.sumTDS1, (v) => v.n(ID.tdsSalary)],
  [ID.sumTDS2, (v) => v.n(ID.tdsOther)],
  [ID.sumTDS3, (v) => v.n(ID.tds3)],
  [ID.sumTDS, tax.tdsTotal],
  [ID.sumTCS, (v) => v.n(ID.tcsTotal)],
  [ID.advanceTax, tax.advanceTax],
  [ID.selfAssessmentTax, tax.selfAssessmentTax],
  [ID.totalTaxPayments, (v) => tax.taxPaymentRows(v).reduce((s, r) => s + r.amount, 0)],
  [ID.totalTaxesPaid, tax.totalTaxesPaid],
  [ID.int234C, int.interest234C],
  [ID.fee234F, int.fee234F],
  [ID.fee234I, int.fee234I],
  [ID.int234A, int.interest234A],
  [ID.int234B, int.interest234B],
  [ID.totalInterest, tax.totalInterest],
  [ID.totalLiability, tax.totalLiability],
  [ID.refund, (v) => tax.refundDue(v).refund],
  [ID.balancePayable, (v) => tax.refundDue(v).balance],
  [ID.bankRefund, (v) => tax.refundDue(v).refund],
  ...ITR1_COPIES.map(([copy, source]) => [copy, (v: Readers) => v.n(source)] as const),
];

export const ITR1_FORMULA_BY_ID: ReadonlyMap<string, Formula> = new Map(ITR1_FORMULAS);

/** Fields present only on one side of the refund / balance pair. */
export function unavailableAmountFields(v: Readers): string[] {
  return tax.refundDue(v).hasRefund ? [ID.balancePayable] : [ID.refund];
}

/**
 * Computes every field in order into `values` (a field whose formula keeps
 * its value is left alone) and removes the side of refund / balance that
 * does not apply.
 */
export function computeAll(values: MapValues, globals: Globals): MapValues {
  // Row amounts read the gross total income, which reads row amounts of other
  // tables: what those rows reach is computed once more.
  computeRows(values);
  for (const [id, f] of ITR1_FORMULAS) {
    const r = f(values, globals);
    if (r !== undefined) values.set(id, r);
  }
  const pending = computeRows(values);
  if (pending.length) recomputeReached(values, globals, pending);
  for (const id of unavailableAmountFields(values)) values.data.delete(id);
  return values;
}

/**
 * Recomputes only what a change of `changed` reaches through the fields'
 * inputs, in the whole-return order, as the engine does after an edit.
 */
export function computeAffected(values: MapValues, globals: Globals, changed: readonly string[]): MapValues {
  let pending = [...changed];
  for (let round = 0; round < 3; round++) {
    recomputeReached(values, globals, [...pending, ...computeRows(values)]);
    // Row amounts that read a total just recomputed.
    pending = computeRows(values);
    if (!pending.length) break;
  }
  for (const id of unavailableAmountFields(values)) values.data.delete(id);
  return values;
}

function recomputeReached(values: MapValues, globals: Globals, changed: readonly string[]): void {
  const affected = affectedByInput();
  const dirty = new Set<string>();
  const queue = [...changed];
  while (queue.length) {
    const id = queue.pop() as string;
    for (const f of affected.get(id) ?? []) {
      if (!dirty.has(f)) {
        dirty.add(f);
        queue.push(f);
      }
    }
  }
  for (const [id, f] of ITR1_FORMULAS) {
    if (!dirty.has(id)) continue;
    const r = f(values, globals);
    if (r !== undefined) values.set(id, r);
  }
}

export { claimedAmounts };
