// Aggregate income for rate purposes and the rebate on agricultural income:
// net agricultural income is added to normal income to find the rate, and
// the slab tax on agricultural income plus the basic exemption is given back.
import { pos } from './rounding';
import { slabTax, type SlabSchedule } from './slabs';

/** Net agricultural income counts for rate only above this amount; at or below it, not at all. */
export const AGRI_RATE_THRESHOLD = 5000;

/** The agricultural income that counts for rate: the whole amount above the threshold, else 0. */
export function agriIncomeForRate(netAgri: number, threshold: number = AGRI_RATE_THRESHOLD): number {
  return netAgri > threshold ? netAgri : 0;
}

/**
 * Aggregate income: normal income (total income less special-rate income)
 * plus agricultural income for rate, or 0 while normal income does not
 * exceed the basic exemption `limit` of the regime and category.
 */
export function aggregateIncome(normalIncome: number, agriForRate: number, limit: number): number {
  return normalIncome > limit ? normalIncome + pos(agriForRate) : 0;
}

/**
 * The rebate on agricultural income: the slab tax on agricultural income
 * plus the basic exemption, when normal income exceeds the exemption.
 * Unrounded, like the slab tax it is taken from.
 */
export function agriculturalRebate(normalIncome: number, agriForRate: number, schedule: SlabSchedule): number {
  const limit = schedule[0].from;
  if (!(pos(normalIncome) > limit) || !(agriForRate > 0)) return 0;
  return slabTax(agriForRate + limit, schedule).tax;
}
