// The tax computation of the return over the record: total income, slab tax
// by regime and status with its breakdown rows, the 87A rebate, cess, relief
// and the totals, all through the shared tax arithmetic.
import { slabAgeClass, isFirm, isIndividual } from 'orvane-shared/lib/return-facts/taxpayer';
import {
  flatRateTax, healthEducationCess, REBATE_87A, roundToRupee, sectionRebate87A, slabScheduleFor, slabTax,
  taxAfterRelief, totalIncomeOf, type SlabResult,
} from 'orvane-shared/lib/tax';
import type { Readers } from 'orvane-shared/lib/form-kit/values';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { TAXPAYER } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { VIA_IDS } from './deductions.ids';
import { TAX } from './tax-liability.ids';

/** The form's limit on total income less the 112A gains. */
export const ITR4_INCOME_LIMIT = 5000000;

export type TaxBranch = 'old' | 'new' | 'firm';

/** The schedule that taxes the income: a firm's own rate, else the new regime over the old; none while unanswered. */
export function taxBranch(r: Readers): TaxBranch | undefined {
  if (isFirm(TAXPAYER, r)) return 'firm';
  if (isTaxedInNew(REGIME, r)) return 'new';
  if (isTaxedInOld(REGIME, r)) return 'old';
  return undefined;
}


/** Slab tax of `income` (unrounded) with its breakdown rows; undefined while no branch applies. */
export function slabTaxOf(r: Readers, income: number): SlabResult | undefined {
  const branch = taxBranch(r);
  if (branch === 'firm') return flatRateTax(income);
  if (!branch) return undefined;
  return slabTax(income, slabScheduleFor(branch, slabAgeClass(TAXPAYER, r)));
}

/** C20: gross total income with the 112A gains less the deductions, rounded to tens. */
export const totalIncome = (r: Readers) => totalIncomeOf(r.n(GTI.totalWith112A), r.n(VIA_IDS.eligibleTotal));

/** A: the income taxed at slab rates (the 112A gains bear no tax in this form). */
export const slabIncome = (r: Readers) => r.n(TAX.totalIncome) - r.n(GTI.ltcg112A);

/** D1 and the breakdown rows the screen shows (none while no branch applies). */
export function taxOnIncome(r: Readers): { tax: number; rows: SlabResult['rows'] } {
  const slab = slabTaxOf(r, slabIncome(r));
  return slab ? { tax: roundToRupee(slab.tax), rows: slab.rows } : { tax: 0, rows: [] };
}

/**
 * D2 for an individual: the old regime's rebate whenever its test holds,
 * else the new regime's with marginal relief; both test total income with
 * the 112A gains.
 */
export function rebate87A(r: Readers): number {
  if (!isIndividual(TAXPAYER, r)) return 0;
  const params = isTaxedInOld(REGIME, r) ? REBATE_87A.old : REBATE_87A.new;
  return sectionRebate87A(params, { totalIncome: r.n(TAX.totalIncome), slabTax: r.n(TAX.slabTax) });
}

export const taxAfterRebate = (r: Readers) => Math.max(0, r.n(TAX.slabTax) - r.n(TAX.rebate));
export const cess = (r: Readers) => healthEducationCess(r.n(TAX.afterRebate));
export const grossTax = (r: Readers) => r.n(TAX.afterRebate) + r.n(TAX.cess);
export const netTax = (r: Readers) => taxAfterRelief(r.n(TAX.grossTax), r.n(TAX.relief89));

/** Whether the income less the 112A gains is above the form's limit. */
export const aboveFormLimit = (r: Readers) => slabIncome(r) > ITR4_INCOME_LIMIT;
