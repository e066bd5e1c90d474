// Adjusted total income (115JC) built from several add-backs, with a part
// earned by a unit in an International Financial Services Centre taxed at a
// lower rate: the returns of taxpayers with business income.
import { Regime } from '../../tax/age';
import { pos, roundToRupee } from '../../tax/rounding';
import { MINIMUM_TAX_2026_27, type MinimumTaxParams } from './minimum-tax';

/** The rate of the part from a unit in an International Financial Services Centre. */
export const IFSC_MINIMUM_TAX_RATE_2026_27 = 0.09;

export interface TotalIncomeFacts {
  totalIncome: number;
  /** Total of head-wise income, current-year and brought-forward losses set off. */
  headTotal: number;
  currentYearLoss: number;
  broughtForwardSetOff: number;
  /** Business profit before tax and the part of it from the specified business (35AD). */
  profitBeforeTax: number;
  specifiedInProfit: number;
  /** The specified business's profit before its 35AD deduction, the deduction and the income after it. */
  specifiedBeforeDeduction: number;
  deduction35AD: number;
  specifiedIncome: number;
}

/**
 * Line 1: the total income, or the loss of the specified business where that
 * business alone made the whole return a loss through its 35AD deduction
 * (everything else nil, nothing set off).
 */
export function minimumTaxBase(f: TotalIncomeFacts): number {
  const onlySpecifiedLoss =
    f.totalIncome === 0 && f.specifiedInProfit === f.profitBeforeTax && f.specifiedIncome < 0 && f.deduction35AD > 0 &&
    f.headTotal === 0 && f.currentYearLoss === 0 && f.broughtForwardSetOff === 0;
  return onlySpecifiedLoss ? f.specifiedBeforeDeduction : f.totalIncome;
}

/** The heading-C deductions actually given: never more than what the other Chapter VI-A deductions leave of the gross total income. */
export function headingCAddBack(grossTotalIncome: number, partB: number, partCAandD: number, partC: number): number {
  return pos(Math.min(grossTotalIncome - partB - partCAandD, partC));
}

/** The 10AA deduction, within the business income left after set-off. */
export function sezAddBack(deduction10AA: number, businessAfterSetOff: number): number {
  return pos(Math.min(deduction10AA, businessAfterSetOff));
}

export interface AddBackSchedule {
  base: number;
  addBacks: readonly number[];
  /** The part of the adjusted total income from a unit in an IFSC, as the user gives it. */
  ifscPart: number;
  /** Whether the IFSC part may be given (a unit there, and an adjusted income above 0). */
  ifscAllowed: boolean;
}

export interface AddBackResult {
  addBack: number;
  adjusted: number;
  ifsc: number;
  other: number;
  tax: number;
}

/**
 * Adjusted total income and its minimum tax: due above the threshold with
 * something added back. A loss in one part is set against the other part,
 * which then pays its own rate on the net.
 */
export function minimumTaxWithAddBacks(
  regime: Regime | undefined,
  x: AddBackSchedule,
  p: MinimumTaxParams = MINIMUM_TAX_2026_27,
  ifscRate = IFSC_MINIMUM_TAX_RATE_2026_27,
): AddBackResult {
  if (regime === 'new') return { addBack: 0, adjusted: 0, ifsc: 0, other: 0, tax: 0 };
  const addBack = x.addBacks.reduce((s, v) => s + pos(v), 0);
  const adjusted = pos(x.base + addBack);
  const ifsc = x.ifscAllowed && adjusted > 0 ? x.ifscPart : 0;
  const other = adjusted - ifsc;
  let tax = 0;
  if (adjusted > p.exemptUpTo && addBack > 0) {
    const net = ifsc + other;
    if (ifsc < 0 && other > 0 && net > 0) tax = roundToRupee(p.rate * net);
    else if (other < 0 && ifsc > 0 && net > 0) tax = roundToRupee(ifscRate * net);
    else tax = roundToRupee(ifscRate * ifsc + p.rate * other);
  }
  return { addBack, adjusted, ifsc, other, tax };
}
