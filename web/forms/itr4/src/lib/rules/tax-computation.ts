// The tax computation of the return over the record: total income, slab tax
// by regime and status with its breakdown rows, the 87A rebate, cess, relief
// and the totals, all through the shared tax arithmetic.
import {
  ageClassOf, flatRateTax, healthEducationCess, REBATE_87A, roundToRupee, sectionRebate87A, slabScheduleFor, slabTax,
  taxAfterRelief, totalIncomeOf, type AgeClass, type SlabResult,
} from 'orvane-shared/lib/tax';
import { num, str } from 'orvane-shared/lib/form-kit/rule-kit';
import { newRegimeTest, oldRegimeTest } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { VIA_IDS } from './deductions.ids';
import { TAX } from './tax-liability.ids';

export type Read = (id: string) => unknown;

/** The form's limit on total income less the 112A gains. */
export const ITR4_INCOME_LIMIT = 5000000;

export type TaxBranch = 'old' | 'new' | 'firm';

/** The schedule that taxes the income: a firm's own rate, else the new regime over the old; none while unanswered. */
export function taxBranch(read: Read): TaxBranch | undefined {
  if (str(read(ID.status)) === 'F') return 'firm';
  if (newRegimeTest(read)) return 'new';
  if (oldRegimeTest(read)) return 'old';
  return undefined;
}

/** The age that counts for the slabs and the exemption: an individual's own; a family's is never raised. */
export function slabAge(read: Read): AgeClass {
  return str(read(ID.status)) === 'I' ? ageClassOf(str(read(ID.dob))) : 'below60';
}

/** Slab tax of `income` (unrounded) with its breakdown rows; undefined while no branch applies. */
export function slabTaxOf(read: Read, income: number): SlabResult | undefined {
  const branch = taxBranch(read);
  if (branch === 'firm') return flatRateTax(income);
  if (!branch) return undefined;
  return slabTax(income, slabScheduleFor(branch, slabAge(read)));
}

/** C20: gross total income with the 112A gains less the deductions, rounded to tens. */
export const totalIncome = (read: Read) => totalIncomeOf(num(read(GTI.totalWith112A)), num(read(VIA_IDS.eligibleTotal)));

/** A: the income taxed at slab rates (the 112A gains bear no tax in this form). */
export const slabIncome = (read: Read) => num(read(TAX.totalIncome)) - num(read(GTI.ltcg112A));

/** D1 and the breakdown rows the screen shows (none while no branch applies). */
export function taxOnIncome(read: Read): { tax: number; rows: SlabResult['rows'] } {
  const r = slabTaxOf(read, slabIncome(read));
  return r ? { tax: roundToRupee(r.tax), rows: r.rows } : { tax: 0, rows: [] };
}

/**
 * D2 for an individual: the old regime's rebate whenever its test holds,
 * else the new regime's with marginal relief; both test total income with
 * the 112A gains.
 */
export function rebate87A(read: Read): number {
  if (str(read(ID.status)) !== 'I') return 0;
  const params = oldRegimeTest(read) ? REBATE_87A.old : REBATE_87A.new;
  return sectionRebate87A(params, { totalIncome: num(read(TAX.totalIncome)), slabTax: num(read(TAX.slabTax)) });
}

export const taxAfterRebate = (read: Read) => Math.max(0, num(read(TAX.slabTax)) - num(read(TAX.rebate)));
export const cess = (read: Read) => healthEducationCess(num(read(TAX.afterRebate)));
export const grossTax = (read: Read) => num(read(TAX.afterRebate)) + num(read(TAX.cess));
export const netTax = (read: Read) => taxAfterRelief(num(read(TAX.grossTax)), num(read(TAX.relief89)));

/** Whether the income less the 112A gains is above the form's limit. */
export const aboveFormLimit = (read: Read) => slabIncome(read) > ITR4_INCOME_LIMIT;
