// Immovable property: the short-term row (A1) and the long-term row (B1) with
// the indexation and the comparison of the taxes with and without it.
import { figure } from '../amounts';
import { roundHalfUp } from '../../tax/rounding';
import { indexOfDate, indexOfYear, isIsoDate } from './cii';
import { considerationSec50C, deductionsSec48, gainAfterExemption } from './items';

export interface ShortTermPropertyInput {
  consideration: number;
  stampValue: number;
  cost: number;
  improvement: number;
  expenses: number;
  deduction54B: number;
}

export interface ShortTermPropertyResult {
  consideration50C: number;
  totalDeductions: number;
  balance: number;
  gain: number;
}

export function shortTermProperty(i: ShortTermPropertyInput, tolerancePercent = 110): ShortTermPropertyResult {
  const consideration50C = considerationSec50C(i.consideration, i.stampValue, tolerancePercent);
  const totalDeductions = deductionsSec48(i.cost, i.improvement, i.expenses);
  const balance = consideration50C - totalDeductions;
  return { consideration50C, totalDeductions, balance, gain: gainAfterExemption(balance, i.deduction54B) };
}

/** The year's rules of the comparison of taxes on land and buildings. */
export interface IndexationParams {
  /** Property acquired before this date ("2024-07-23") may be indexed. */
  acquiredBefore: string;
  /** Percent rate of the tax with indexation (20). */
  rateWithIndex: number;
  /** Percent rate of the tax without indexation (12.5). */
  rateWithoutIndex: number;
  /** The stamp-value tolerance in percent (110). */
  tolerancePercent: number;
}

export const INDEXATION_2026_27: IndexationParams = {
  acquiredBefore: '2024-07-23',
  rateWithIndex: 20,
  rateWithoutIndex: 12.5,
  tolerancePercent: 110,
};

/**
 * Whether a row is indexed: a resident's property acquired before the cut-off,
 * with both dates valid and inside the index table's years.
 */
export function indexationApplies(resident: boolean, purchase: unknown, sale: unknown, p: IndexationParams): boolean {
  return (
    resident &&
    isIsoDate(purchase) &&
    purchase < p.acquiredBefore &&
    indexOfDate(purchase) !== undefined &&
    indexOfDate(sale) !== undefined
  );
}

const indexed = (amount: number, from: number | undefined, to: number | undefined) =>
  from === undefined || to === undefined ? 0 : roundHalfUp((figure(amount) * to) / from);

/** The indexed cost of acquisition (0 when either date has no index). */
export function indexedCost(cost: number, purchase: unknown, sale: unknown): number {
  return indexed(cost, indexOfDate(purchase), indexOfDate(sale));
}

/** The indexed cost of an improvement made in financial year `year` ("2010-11"); 0 without a valid year. */
export function indexedImprovement(cost: number, year: unknown, sale: unknown): number {
  return indexed(cost, indexOfYear(year), indexOfDate(sale));
}

export interface Improvement {
  cost: number;
  year: string;
}

export interface LongTermPropertyInput {
  consideration: number;
  stampValue: number;
  cost: number;
  improvements: readonly Improvement[];
  expenses: number;
  /** The sum of the row's exemptions (54, 54B, 54EC, 54F). */
  exemptions: number;
  purchase: string;
  sale: string;
  /** Resident or not ordinarily resident: only they may index. */
  resident: boolean;
  /** An indexed cost the user typed that still stands; else the computed one is used. */
  typedIndexedCost?: number;
}

export interface LongTermPropertyResult {
  consideration50C: number;
  totalImprovement: number;
  totalDeductions: number;
  balance: number;
  /** B1e: a loss whole, a gain less the exemptions. */
  gain: number;
  indexed: boolean;
  /** The indexed cost as computed, before a typed one. */
  computedIndexedCost: number;
  indexedCost: number;
  indexedImprovements: number[];
  totalIndexedImprovement: number;
  totalDeductionsIndexed: number;
  balanceIndexed: number;
  gainIndexed: number;
  taxWithIndex: number;
  taxWithoutIndex: number;
  /** What the lower tax with indexation saves (0 when it is not lower). */
  excessTax: number;
}

export function longTermProperty(i: LongTermPropertyInput, p: IndexationParams = INDEXATION_2026_27): LongTermPropertyResult {
  const consideration50C = considerationSec50C(i.consideration, i.stampValue, p.tolerancePercent);
  const totalImprovement = i.improvements.reduce((s, x) => s + figure(x.cost), 0);
  const totalDeductions = deductionsSec48(i.cost, totalImprovement, i.expenses);
  const balance = consideration50C - totalDeductions;
  const gain = gainAfterExemption(balance, i.exemptions);
  const base = { consideration50C, totalImprovement, totalDeductions, balance, gain };
  if (!indexationApplies(i.resident, i.purchase, i.sale, p)) {
    return {
      ...base, indexed: false, computedIndexedCost: 0, indexedCost: 0, indexedImprovements: i.improvements.map(() => 0),
      totalIndexedImprovement: 0, totalDeductionsIndexed: 0, balanceIndexed: 0, gainIndexed: 0,
      taxWithIndex: 0, taxWithoutIndex: 0, excessTax: 0,
    };
  }
  const computedIndexedCost = indexedCost(i.cost, i.purchase, i.sale);
  const typed = i.typedIndexedCost;
  const indexedCostUsed = typed !== undefined && Number.isFinite(typed) ? typed : computedIndexedCost;
  const indexedImprovements = i.improvements.map((x) => indexedImprovement(x.cost, x.year, i.sale));
  const totalIndexedImprovement = indexedImprovements.reduce((s, x) => s + x, 0);
  const totalDeductionsIndexed = indexedCostUsed + totalIndexedImprovement + figure(i.expenses);
  const balanceIndexed = Math.max(0, consideration50C - totalDeductionsIndexed);
  const gainIndexed = Math.max(0, balanceIndexed - figure(i.exemptions));
  const taxWithIndex = Math.max(0, roundHalfUp((gainIndexed * p.rateWithIndex) / 100));
  const taxWithoutIndex = Math.max(0, roundHalfUp((gain * p.rateWithoutIndex) / 100));
  return {
    ...base, indexed: true, computedIndexedCost, indexedCost: indexedCostUsed, indexedImprovements, totalIndexedImprovement,
    totalDeductionsIndexed, balanceIndexed, gainIndexed, taxWithIndex, taxWithoutIndex,
    excessTax: Math.max(0, taxWithoutIndex - taxWithIndex),
  };
}
