// Section 44AD: presumptive business income on turnover.
import { aboveShare, amount, percentFloor } from './amounts';
import type { PresumptiveLimits } from './limits';

export interface Turnover44AD { bank: number; cash: number; other: number }

/** E1: the whole turnover. */
export const turnover44AD = (t: Turnover44AD): number => amount(t.bank) + amount(t.cash) + amount(t.other);

/** E2c: the deemed income on bank-mode receipts plus that on the rest. */
export const income44AD = (onBank: number, onOther: number): number => amount(onBank) + amount(onOther);

/** Which limit the turnover breaks: `aboveMax` above the extended limit in any case; `cashAboveShare`
 *  above the basic limit while receipts outside the bank modes exceed the share. */
export type TurnoverBreach = 'aboveMax' | 'cashAboveShare';

export function turnover44ADBreach(t: Turnover44AD, limits: PresumptiveLimits): TurnoverBreach | undefined {
  const whole = turnover44AD(t);
  if (whole > limits.ad.turnoverLowCash) return 'aboveMax';
  const outside = amount(t.cash) + amount(t.other);
  if (whole > limits.ad.turnover && aboveShare(outside, whole, limits.ad.cashSharePct)) return 'cashAboveShare';
  return undefined;
}

/** Both limit tests of a turnover, each on its own: a form that shows the message of the last test
 *  that holds needs to know every one that does. */
export interface TurnoverFacts { aboveMax: boolean; cashAboveShare: boolean }

export function limitFacts(whole: number, outside: number, basic: number, extended: number, sharePct: number): TurnoverFacts {
  const w = amount(whole);
  return { aboveMax: w > extended, cashAboveShare: w > basic && aboveShare(outside, w, sharePct) };
}

export const turnover44ADFacts = (t: Turnover44AD, limits: PresumptiveLimits): TurnoverFacts =>
  limitFacts(turnover44AD(t), amount(t.cash) + amount(t.other), limits.ad.turnover, limits.ad.turnoverLowCash, limits.ad.cashSharePct);

/** One receipt line on its own is above the extended limit. */
export const receiptAboveMax = (value: number, limits: PresumptiveLimits): boolean => amount(value) > limits.ad.turnoverLowCash;

/** The smallest deemed incomes: on the bank-mode receipts and on cash plus other modes together. */
export function minimum44AD(t: Turnover44AD, limits: PresumptiveLimits): { onBank: number; onOther: number } {
  return {
    onBank: percentFloor(amount(t.bank), limits.ad.bankPct),
    onOther: percentFloor(amount(t.cash) + amount(t.other), limits.ad.otherPct),
  };
}

/** A deemed income against its receipts: above them, or below the floor. */
export type DeemedIncomeFault = 'aboveReceipts' | 'belowFloor';

export function deemedIncomeFault(income: number, receipts: number, floorPct: number): DeemedIncomeFault | undefined {
  const inc = amount(income);
  const base = amount(receipts);
  if (inc > base) return 'aboveReceipts';
  if (inc < percentFloor(base, floorPct)) return 'belowFloor';
  return undefined;
}

/** E2a against E1a and E2b against E1b + E1c. */
export function income44ADFaults(
  t: Turnover44AD,
  onBank: number,
  onOther: number,
  limits: PresumptiveLimits,
): { onBank?: DeemedIncomeFault; onOther?: DeemedIncomeFault } {
  return {
    onBank: deemedIncomeFault(onBank, t.bank, limits.ad.bankPct),
    onOther: deemedIncomeFault(onOther, amount(t.cash) + amount(t.other), limits.ad.otherPct),
  };
}
