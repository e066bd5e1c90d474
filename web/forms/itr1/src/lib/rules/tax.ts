// Total income, tax, rebate, cess, relief, taxes paid and refund of ITR-1.
import {
  healthEducationCess, REBATE_87A, refundOrBalance, sectionRebate87A, roundToRupee, slabScheduleFor, slabTax,
  SlabRow, splitTaxPayments, taxAfterRelief, totalIncomeOf,
} from 'orvane-shared';
import { ID, REGIME, TAXPAYER } from './ids';
import { Globals, rowNum, rowText, Readers } from 'orvane-shared/lib/form-kit/values';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';

export const ITR1_INCOME_LIMIT = 5000000;

export function totalIncome(v: Readers): number {
  return totalIncomeOf(v.n(ID.gtiWith112A), v.n(ID.allowedTotal));
}

/** Income taxed at slab rates: the 112A gain (within its exempt limit) is never taxed in ITR-1. */
export function slabIncome(v: Readers): number {
  return v.n(ID.totalIncome) - v.n(ID.gain112A);
}

/** Slab tax of `income` for the taxpayer; 0 while no regime is chosen. */
export function itr1SlabTax(v: Readers, income: number): { tax: number; rows: SlabRow[] } {
  const regime = taxedRegime(REGIME, v);
  if (!regime) return { tax: 0, rows: [] };
  const r = slabTax(income, slabScheduleFor(regime, slabAgeClass(TAXPAYER, v)));
  return { tax: roundToRupee(r.tax), rows: r.rows };
}

export function totalTaxPayable(v: Readers, g: Globals): number {
  const r = itr1SlabTax(v, slabIncome(v));
  g.set('TaxCalc', r.rows);
  return r.tax;
}

/**
 * The rebate under section 87A, tested on total income (the 112A gain
 * included) under both regimes; the gain itself is untaxed in ITR-1.
 */
export function rebate(v: Readers): number {
  const params = taxedRegime(REGIME, v) === 'old' ? REBATE_87A.old : REBATE_87A.new;
  return sectionRebate87A(params, { totalIncome: v.n(ID.totalIncome), slabTax: v.n(ID.slabTax) });
}

export function taxAfterRebate(v: Readers): number {
  return Math.max(0, v.n(ID.slabTax) - v.n(ID.rebate));
}

export const cess = (v: Readers) => healthEducationCess(v.n(ID.taxAfterRebate));
export const grossTax = (v: Readers) => v.n(ID.taxAfterRebate) + v.n(ID.cess);
export const netTax = (v: Readers) => taxAfterRelief(v.n(ID.grossTax), v.n(ID.relief89));
export const totalInterest = (v: Readers) =>
  v.n(ID.int234A) + v.n(ID.int234B) + v.n(ID.int234C) + v.n(ID.fee234F) + v.n(ID.fee234I);
export const totalLiability = (v: Readers) => v.n(ID.netTax) + v.n(ID.totalInterest);

export function taxPaymentRows(v: Readers) {
  return v.rows(ID.taxPayments).map((r) => ({ date: rowText(r, 'DateDep'), amount: rowNum(r, 'Amt') }));
}

export const advanceTax = (v: Readers) => splitTaxPayments(taxPaymentRows(v)).advance;
export const selfAssessmentTax = (v: Readers) => splitTaxPayments(taxPaymentRows(v)).selfAssessment;
export const tdsTotal = (v: Readers) => v.n(ID.sumTDS1) + v.n(ID.sumTDS2) + v.n(ID.sumTDS3);

export function totalTaxesPaid(v: Readers): number {
  return v.n(ID.totalTaxPayments) + v.n(ID.tcsTotal) + v.n(ID.tds3) + v.n(ID.tdsOther) + v.n(ID.tdsSalary);
}

export const refundDue = (v: Readers) => refundOrBalance(v.n(ID.totalTaxesPaid), v.n(ID.totalLiability));

/** Checks of the total income: over the ITR-1 limit the return belongs on another form. */
export function totalIncomeTooHigh(v: Readers): boolean {
  return slabIncome(v) > ITR1_INCOME_LIMIT;
}
