// Interest under 234C of the forms that keep their interest lines in one
// tax-liability section (ITR-1, ITR-4): the slab tax on the income accrued by
// each advance-tax date (dividends by their accrual windows), less the
// year's rebate, with cess, less TDS and TCS, against the advance tax paid
// by then. The quarters are written for the screen; a form gives its reads.
import { rowNum, rowText, type Row } from '../form-kit/values';
import { TABLE10_BUCKETS } from '../schedules/heads/other-sources';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow, zeroQuarters } from '../tax/instalments';
import type { OverrideStore } from '../tax/override';
import type { AssessmentYearDates } from '../tax/year';
import { INTEREST_THRESHOLD } from './charges';
import { quartersRecord, windowTaxes } from './section-interest';

export interface Section234CForm<R> {
  year: AssessmentYearDates;
  /** Total income less the 112A gains (taxed at their own rate). */
  normalIncome(r: R): number;
  /** The rows of other-source income, and the cells of a row's nature and amount. */
  otherSources(r: R): readonly Row[];
  cells: { nature: string; amount: string };
  /** Chapter VI-A deductions allowed. */
  deductions(r: R): number;
  /** Presumptive profit, which accrues only from the fourth date. */
  fromFourthWindow?(r: R): number;
  slabTax(r: R, income: number): number;
  rebate(r: R): number;
  /** TDS and TCS taken off each window's tax. */
  credits(r: R): number;
  /** The tax after TDS and TCS held against the threshold. */
  netAfterCredits(r: R): number;
  payments(r: R): ReadonlyArray<{ date: string; amount: number }>;
  /** No interest at all; `quartersWhenExempt` says what the screen shows then. */
  exempt(r: R): boolean;
  quartersWhenExempt: 'zero' | 'computed';
}

export function section234C<R>(f: Section234CForm<R>): (r: R, g: OverrideStore) => number {
  return (r, g) => {
    if (f.exempt(r) && f.quartersWhenExempt === 'zero') {
      g.set('234CCalc', quartersRecord(zeroQuarters()));
      return 0;
    }
    const dividend = f.otherSources(r).find((x) => rowText(x, f.cells.nature) === 'DIV');
    const accruals = TABLE10_BUCKETS.map((k) => (dividend ? rowNum(dividend, `DividendInc.DateRange.${k}`) : 0));
    const total = dividend ? rowNum(dividend, f.cells.amount) : 0;
    const options = f.fromFourthWindow ? { fromFourthWindow: f.fromFourthWindow(r), floorAtZero: true } : undefined;
    const incomes = incomeByWindow(f.normalIncome(r), accruals, f.deductions(r), total, options);
    const taxes = windowTaxes(incomes.map((inc) => f.slabTax(r, inc)), f.rebate(r), f.credits(r));
    const result = instalmentInterest(taxes, paidByInstalmentWindow(f.payments(r), f.year.instalmentWindows));
    g.set('234CCalc', quartersRecord(result.quarters));
    if (f.exempt(r) || f.netAfterCredits(r) < INTEREST_THRESHOLD) return 0;
    return result.total;
  };
}
