// Tax on special-rate income by advance-tax window, for the instalment
// interest of returns with capital gains, dividends and other special-rate
// income: what accrued by each window, less the unused basic exemption and
// the 112A-type exemption taken from the earliest windows first.
import { roundToRupee } from './rounding';

export type WindowAmounts = readonly number[];
const WINDOWS = 5;

export interface QuarterlySpecialInput {
  /** Basic exemption left unused by normal income. */
  unusedExemption: number;
  /** Gains and incomes accrued in each of the five windows. */
  stcg20: WindowAmounts;
  stcg30: WindowAmounts;
  /** Short-term gains at normal rates: they only use up exemption here. */
  stcgNormal: WindowAmounts;
  ltcg12_5: WindowAmounts;
  dividend10: WindowAmounts;
  dividend20: WindowAmounts;
  lottery: WindowAmounts;
  /** Treaty-rate tax of the year, split over the windows by the matching accruals. */
  treaty: ReadonlyArray<{ tax: number; accruals: WindowAmounts }>;
  /** Exemption of 112A-type gains available this year. */
  exempt12_5: number;
  /** Relief on the 12.5 % tax of land and buildings (old and new rates compared). */
  landBuildingRelief: number;
  /** Total special-rate tax of the year: what the windows do not explain counts from the first. */
  specialTaxTotal: number;
}

const at = (w: WindowAmounts, q: number) => Math.max(0, w[q] ?? 0);
const sum = (w: WindowAmounts) => Array.from({ length: WINDOWS }, (_, q) => at(w, q)).reduce((a, b) => a + b, 0);

/** Takes `budget` from the windows in order; gives what is left of each window and of the budget. */
function absorb(w: WindowAmounts, budget: number): { left: number[]; budget: number } {
  const left: number[] = [];
  for (let q = 0; q < WINDOWS; q++) {
    const take = Math.min(budget, at(w, q));
    budget -= take;
    left.push(at(w, q) - take);
  }
  return { left, budget };
}

const cumulate = (w: readonly number[]) => w.map((_, q) => w.slice(0, q + 1).reduce((a, b) => a + b, 0));

/** Special-rate tax accrued up to each window (cumulative, five values). */
export function specialTaxByWindow(x: QuarterlySpecialInput): number[] {
  const s20 = absorb(x.stcg20, Math.max(0, x.unusedExemption));
  const afterNormal = absorb(x.stcgNormal, s20.budget);
  const lt = absorb(x.ltcg12_5, afterNormal.budget);
  const lt12_5 = absorb(lt.left, Math.max(0, x.exempt12_5)).left;
  const treatyShare = (q: number) =>
    x.treaty.reduce((s, t) => {
      const year = sum(t.accruals);
      return year > 0 ? s + (t.tax * at(t.accruals, q)) / year : s;
    }, 0);
  const other = Array.from({ length: WINDOWS }, (_, q) =>
    0.2 * s20.left[q] + 0.3 * at(x.stcg30, q) + 0.1 * at(x.dividend10, q) + 0.2 * at(x.dividend20, q) + 0.3 * at(x.lottery, q) + treatyShare(q));
  const cumOther = cumulate(other);
  const cum12_5 = cumulate(lt12_5.map((v) => 0.125 * v)).map((t) => Math.max(0, t - Math.max(0, x.landBuildingRelief)));
  const unexplained = Math.max(0, x.specialTaxTotal - cumOther[WINDOWS - 1] - cum12_5[WINDOWS - 1]);
  return cumOther.map((t, q) => t + cum12_5[q] + unexplained);
}

/** The relief on the 12.5 % tax of land and buildings: the excess tax, at most 12.5 % of the gains of code "21". */
export function landBuildingRelief(te9Of21: number, excessTax: number): number {
  return Math.max(0, Math.min(roundToRupee(0.125 * te9Of21), excessTax));
}
