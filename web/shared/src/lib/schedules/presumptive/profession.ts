// Section 44ADA: presumptive professional income on gross receipts.
import { aboveShare, amount, percentFloor } from './amounts';
import type { PresumptiveLimits } from './limits';
import { limitFacts, type TurnoverBreach, type TurnoverFacts } from './business';

export interface Receipts44ADA { bank: number; cash: number; other: number }

/** E3: the gross receipts. */
export const receipts44ADA = (r: Receipts44ADA): number => amount(r.bank) + amount(r.cash) + amount(r.other);

/** Which limit the receipts break (see `turnover44ADBreach`): cash and other modes share one test. */
export function receipts44ADABreach(r: Receipts44ADA, limits: PresumptiveLimits): TurnoverBreach | undefined {
  const whole = receipts44ADA(r);
  if (whole > limits.ada.receiptsLowCash) return 'aboveMax';
  if (whole > limits.ada.receipts && aboveShare(amount(r.cash) + amount(r.other), whole, limits.ada.cashSharePct)) return 'cashAboveShare';
  return undefined;
}

/** Both limit tests of the receipts, each on its own (see `turnover44ADFacts`). */
export const receipts44ADAFacts = (r: Receipts44ADA, limits: PresumptiveLimits): TurnoverFacts =>
  limitFacts(receipts44ADA(r), amount(r.cash) + amount(r.other), limits.ada.receipts, limits.ada.receiptsLowCash, limits.ada.cashSharePct);

/** A receipt line, or the receipts in all, above the extended limit. */
export const receipt44ADAAboveMax = (value: number, whole: number, limits: PresumptiveLimits): boolean =>
  amount(value) > limits.ada.receiptsLowCash || amount(whole) > limits.ada.receiptsLowCash;

/** The smallest deemed income on the receipts. */
export const minimum44ADA = (receipts: number, limits: PresumptiveLimits): number => percentFloor(receipts, limits.ada.floorPct);

/** E4 against E3: below the floor is tested first, above the receipts last (and wins). */
export function income44ADAFault(income: number, receipts: number, limits: PresumptiveLimits): 'belowFloor' | 'aboveReceipts' | undefined {
  const inc = amount(income);
  const base = amount(receipts);
  let fault: 'belowFloor' | 'aboveReceipts' | undefined;
  if (inc < minimum44ADA(base, limits)) fault = 'belowFloor';
  if (inc > base) fault = 'aboveReceipts';
  return fault;
}

/** Deemed income without receipts. */
export const incomeWithoutReceipts = (income: number, receipts: number): boolean => amount(income) > 0 && amount(receipts) === 0;
