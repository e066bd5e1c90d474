// Schedule SI arithmetic: gain pools shared by the items of one rate class,
// the basic exemption left unused by normal income, and the tax per code.
import { pos, roundToRupee } from '../../tax/rounding';
import { specialRate } from './codes';

/** One item's claim on its class's pool, in the order the items take from it. */
export interface PoolItem {
  code: string;
  amount: number;
}

/**
 * Items take from their pool in order: a negative item takes 0, otherwise
 * min(item, what is left) and the pool shrinks by as much. An item with
 * amount `Infinity` takes whatever is left. Results are whole and never negative.
 */
export function sharePool(pool: number, items: readonly PoolItem[]): number[] {
  let left = pos(pool);
  return items.map((it) => {
    const take = it.amount > 0 ? Math.min(it.amount, left) : 0;
    left -= take;
    return roundToRupee(pos(take));
  });
}

/** The codes that absorb the unused basic exemption of a resident, in order. */
export const SHORTFALL_ORDER: readonly string[] = ['1A', 'PTI_STCG20P', '21', '22', '2A', 'PTI_LTCG12_5P112A'];

/** The part of the basic exemption `limit` that normal income leaves unused. */
export function exemptionShortfall(limit: number, totalIncome: number, specialRateIncome: number): number {
  return pos(limit - (totalIncome - specialRateIncome));
}

export interface SpecialRow {
  code: string;
  income: number;
}

/**
 * Taxable income of each row after the shortfall (TE9). The absorbing codes
 * of a non-resident, and every other code, keep their income.
 */
export function taxableAfterShortfall(
  rows: readonly SpecialRow[],
  shortfall: number,
  opts: { nonResident: boolean; order?: readonly string[] },
): number[] {
  const order = opts.order ?? SHORTFALL_ORDER;
  const incomeOf = (code: string) => rows.filter((r) => r.code === code).reduce((s, r) => s + pos(r.income), 0);
  return rows.map((row) => {
    const at = order.indexOf(row.code);
    if (opts.nonResident || at < 0) return pos(row.income);
    const before = order.slice(0, at).reduce((s, c) => s + incomeOf(c), 0);
    return pos(pos(row.income) - pos(shortfall - before));
  });
}

/** How a form's codes are taxed beyond rate x TE9. */
export interface SpecialTaxParams {
  /** The exemption of long-term gains on STT-paid equity (section 112A). */
  exemption112A: number;
  /** Direct 112A gains, which use the exemption first. */
  directCode: string;
  /** Pass-through 112A gains, which use what the direct gains leave. */
  passThroughCode: string;
  /** Codes with an exemption of their own of the same size. */
  ownExemptionCodes: readonly string[];
  /** The code from which the land-and-building excess tax is subtracted. */
  landCode: string;
  /** Codes whose tax another schedule gives, or the user types. */
  givenTaxCodes: readonly string[];
}

export const SPECIAL_TAX_2026_27: SpecialTaxParams = {
  exemption112A: 125000,
  directCode: '2A',
  passThroughCode: 'PTI_LTCG12_5P112A',
  ownExemptionCodes: ['5ADiiiP'],
  landCode: '21',
  givenTaxCodes: ['1', 'DTAASTCG', 'DTAALTCG', 'DTAAOS'],
};

export interface TaxedRow {
  code: string;
  /** Taxable income after the shortfall. */
  te9: number;
  /** The tax another schedule gives or the user typed; used for the given-tax codes. */
  givenTax?: number;
}

/**
 * Tax of each row, whole rupees. The 112A exemption goes to the direct rows
 * first and what is left to the pass-through rows; the land-and-building
 * excess tax is taken off the land code. A code outside the table pays 0.
 */
export function specialRateTaxes(
  rows: readonly TaxedRow[],
  opts: { landExcessTax?: number; params?: SpecialTaxParams } = {},
): number[] {
  const p = opts.params ?? SPECIAL_TAX_2026_27;
  const directTe9 = rows.filter((r) => r.code === p.directCode).reduce((s, r) => s + pos(r.te9), 0);
  const leftForPassThrough = pos(p.exemption112A - directTe9);
  return rows.map((row) => {
    const rate = specialRate(row.code) / 100;
    const te9 = pos(row.te9);
    if (p.givenTaxCodes.includes(row.code)) return roundToRupee(pos(row.givenTax ?? 0));
    if (row.code === p.directCode || p.ownExemptionCodes.includes(row.code)) {
      return roundToRupee(rate * pos(te9 - p.exemption112A));
    }
    if (row.code === p.passThroughCode) return roundToRupee(rate * pos(te9 - leftForPassThrough));
    if (row.code === p.landCode) return roundToRupee(pos(rate * te9 - pos(opts.landExcessTax ?? 0)));
    return roundToRupee(rate * te9);
  });
}

/** Whether an edited class total lies within `tolerance` of its pool. */
export function classWithinPool(entries: readonly number[], pool: number, tolerance = 10): boolean {
  const sum = entries.reduce((s, v) => s + v, 0);
  return sum >= pool - tolerance && sum <= pool + tolerance;
}
