// Total income, tax, rebate, cess, relief, taxes paid and refund of ITR-1.
import {
  healthEducationCess, REBATE_87A, refundOrBalance, sectionRebate87A, roundToRupee, slabScheduleFor, slabTax,
  SlabRow, splitTaxPayments, taxAfterRelief, totalIncomeOf,
} from 'orvane-shared';
import { ageOf, regimeOf } from './context';
import { ID } from './ids';
import { Globals, rowNum, rowText, Values } from 'orvane-shared/lib/form-kit/values';

export const ITR1_INCOME_LIMIT = 5000000;

export function totalIncome(v: Values): number {
  return totalIncomeOf(v.num(ID.gtiWith112A), v.num(ID.allowedTotal));
}

/** Income taxed at slab rates: the 112A gain (within its exempt limit) is never taxed in ITR-1. */
export function slabIncome(v: Values): number {
  return v.num(ID.totalIncome) - v.num(ID.gain112A);
}

/** Slab tax of `income` for the taxpayer; 0 while no regime is chosen. */
export function itr1SlabTax(v: Values, income: number): { tax: number; rows: SlabRow[] } {
  const regime = regimeOf(v);
  if (!regime) return { tax: 0, rows: [] };
  const r = slabTax(income, slabScheduleFor(regime, ageOf(v)));
  return { tax: roundToRupee(r.tax), rows: r.rows };
}

export function totalTaxPayable(v: Values, g: Globals): number {
  const r = itr1SlabTax(v, slabIncome(v));
  g.set('TaxCalc', r.rows);
  return r.tax;
}

/**
 * The rebate under section 87A, tested on total income (the 112A gain
 * included) under both regimes; the gain itself is untaxed in ITR-1.
 */
export function rebate(v: Values): number {
  const params = regimeOf(v) === 'old' ? REBATE_87A.old : REBATE_87A.new;
  return sectionRebate87A(params, { totalIncome: v.num(ID.totalIncome), slabTax: v.num(ID.slabTax) });
}

export function taxAfterRebate(v: Values): number {
  return Math.max(0, v.num(ID.slabTax) - v.num(ID.rebate));
}

export const cess = (v: Values) => healthEducationCess(v.num(ID.taxAfterRebate));
export const grossTax = (v: Values) => v.num(ID.taxAfterRebate) + v.num(ID.cess);
export const netTax = (v: Values) => taxAfterRelief(v.num(ID.grossTax), v.num(ID.relief89));
export const totalInterest = (v: Values) =>
  v.num(ID.int234A) + v.num(ID.int234B) + v.num(ID.int234C) + v.num(ID.fee234F) + v.num(ID.fee234I);
export const totalLiability = (v: Values) => v.num(ID.netTax) + v.num(ID.totalInterest);

export function taxPaymentRows(v: Values) {
  return v.rows(ID.taxPayments).map((r) => ({ date: rowText(r, 'DateDep'), amount: rowNum(r, 'Amt') }));
}

export const advanceTax = (v: Values) => splitTaxPayments(taxPaymentRows(v)).advance;
export const selfAssessmentTax = (v: Values) => splitTaxPayments(taxPaymentRows(v)).selfAssessment;
export const tdsTotal = (v: Values) => v.num(ID.sumTDS1) + v.num(ID.sumTDS2) + v.num(ID.sumTDS3);

export function totalTaxesPaid(v: Values): number {
  return v.num(ID.totalTaxPayments) + v.num(ID.tcsTotal) + v.num(ID.tds3) + v.num(ID.tdsOther) + v.num(ID.tdsSalary);
}

export const refundDue = (v: Values) => refundOrBalance(v.num(ID.totalTaxesPaid), v.num(ID.totalLiability));

/** Checks of the total income: over the ITR-1 limit the return belongs on another form. */
export function totalIncomeTooHigh(v: Values): boolean {
  return slabIncome(v) > ITR1_INCOME_LIMIT;
}
