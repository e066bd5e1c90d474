// Surcharge on the tax of a return with special-rate income (before
// marginal relief): capital gains and dividends are never surcharged above
// 15 %, treaty-rate income not at all, and tax under 115BBE carries its own
// 25 % elsewhere.
import { AgeClass, Regime } from './age';
import { roundToRupee } from './rounding';
import { SurchargeRates, surchargeRates } from './surcharge';
// Treaty-rate income carries no surcharge.
import { TREATY_RATE_CODES } from '../schedules/special-income/codes';

/** One row of the special-rate schedule: its code, rate in per cent, income and tax. */
export interface SpecialRateRow {
  code: string;
  ratePercent: number;
  income: number;
  tax: number;
}

export interface SurchargeInputs {
  regime: Regime;
  /** 'below60' for anyone whose age does not count (non-residents, HUFs). */
  age: AgeClass;
  totalIncome: number;
  aggregateIncome: number;
  /** Agricultural income counted for the rate. */
  agriIncome: number;
  /** Income chargeable at special rates. */
  specialIncome: number;
  /** Tax payable after the rebate (normal and special rates). */
  taxAfterRebate: number;
  /** Tax at special rates. */
  specialTax: number;
  /** Rebate on agricultural income. */
  agriRebate: number;
  /** The 25 % surcharge on tax under 115BBE. */
  surcharge115BBE: number;
  /** Dividends in normal income. */
  dividend: number;
  /** Other-source income after set-off of losses brought forward. */
  otherSourcesAfterSetOff: number;
  /** Excess tax on land and buildings sold (long-term gains of the old and new rates compared). */
  landBuildExcessTax: number;
  rows: readonly SpecialRateRow[];
}

/** Codes whose income is surcharged at no more than 15 %. */
export const CAPPED_SURCHARGE_CODES: ReadonlySet<string> = new Set([
  '1A', '5AD1biip', 'PTI_STCG20P', '5AD1iDiv', 'PTI_5AD1iDiv',
  '2A', 'PTI_LTCG12_5P112A', '5ADiiiP', '21', '22', '21ciii', '5ADiii',
  'PTI_STCG30P', '5ADii',
]);


export const CODE_115BBE = '5BBE';

export function incomeOf(rows: readonly SpecialRateRow[], codes: Iterable<string>): number {
  const set = new Set(codes);
  return rows.reduce((s, r) => (set.has(r.code) ? s + r.income : s), 0);
}

export function taxOf(rows: readonly SpecialRateRow[], codes: Iterable<string>): number {
  const set = new Set(codes);
  return rows.reduce((s, r) => (set.has(r.code) ? s + r.tax : s), 0);
}

/** The dividends in normal income, as far as other-source income and normal income hold them. */
export function dividendInNormalIncome(dividend: number, otherSources: number, normalIncome: number): number {
  return Math.max(0, Math.min(dividend, otherSources, normalIncome));
}

export interface SurchargeBeforeRelief {
  surcharge: number;
  rates: SurchargeRates;
  /** Capped income and its tax, the dividend share included. */
  cappedIncome: number;
  cappedTax: number;
}

export function surchargeOnTax(x: SurchargeInputs): SurchargeBeforeRelief {
  const normalTax = x.taxAfterRebate - x.specialTax;
  const normalIncome = x.totalIncome - x.specialIncome > 0 ? x.totalIncome - x.specialIncome + x.agriIncome : 0;
  const neh = dividendInNormalIncome(x.dividend, x.otherSourcesAfterSetOff, normalIncome);
  const dividendTax = normalIncome > 0 && normalTax > 0 ? (normalTax * neh) / normalIncome : 0;
  const cappedIncome = incomeOf(x.rows, CAPPED_SURCHARGE_CODES) + neh;
  const cappedTax = taxOf(x.rows, CAPPED_SURCHARGE_CODES) + dividendTax;
  const rates = surchargeRates(x.totalIncome, Math.max(0, x.totalIncome - cappedIncome), x.regime);
  const otherTax = x.taxAfterRebate - taxOf(x.rows, [CODE_115BBE]) - taxOf(x.rows, TREATY_RATE_CODES) - cappedTax;
  const surcharge = roundToRupee(Math.max(0, cappedTax) * rates.capped + Math.max(0, otherTax) * rates.normal);
  return { surcharge, rates, cappedIncome, cappedTax };
}
