// Current-year set-off (Schedule CYLA): the other-source loss and the
// house-property loss spent on the other heads, each in its own head order,
// then (forms with a business head) the business loss.
// Heads and orders are parameters so that a form with business heads adds
// them to the same walk.
import { amount, positive } from './amounts';

export interface CurrentYearParams<H extends string> {
  /** Heads taking the other-source loss, in order (the loss's own head left out). */
  otherSourceOrder: readonly H[];
  /** Heads taking the house-property loss, in order (the house-property head left out). */
  houseOrder: readonly H[];
  /** The most house-property loss that may be set off in the year. */
  houseLimit: number;
  /** Heads taking the business loss, in order, after the two other losses (forms with a business head). */
  businessOrder?: readonly H[];
}

export interface CurrentYearInput<H extends string> {
  /** Column 1: each head's income of the year (a loss counts 0). */
  income: Partial<Record<H, number>>;
  otherSourceLoss: number;
  houseLoss: number;
  /** The house-property loss may be set off at all (the old regime). */
  houseAllowed: boolean;
  /** The business loss left after the business head's own set-off. */
  businessLoss?: number;
}

export interface HeadSetOff {
  income: number;
  house: number;
  otherSource: number;
  /** Business loss taken (heads of `businessOrder`). */
  business?: number;
  after: number;
}

export interface CurrentYearResult<H extends string> {
  heads: Record<H, HeadSetOff>;
  totalHouse: number;
  totalOtherSource: number;
  houseLeft: number;
  otherSourceLeft: number;
  totalBusiness: number;
  businessLeft: number;
}

/** Column 4: what is left of a head after the two set-offs, never below 0. */
export const afterSetOff = (income: number, house: number, otherSource: number, business = 0): number =>
  Math.max(0, positive(income) - amount(house) - amount(otherSource) - amount(business));

/** The set-off of the year's losses, other sources first, then house property. */
export function currentYearSetOff<H extends string>(
  heads: readonly H[],
  input: CurrentYearInput<H>,
  params: CurrentYearParams<H>,
): CurrentYearResult<H> {
  const out = {} as Record<H, HeadSetOff>;
  for (const h of heads) out[h] = { income: positive(input.income[h]), house: 0, otherSource: 0, after: 0 };

  let os = positive(input.otherSourceLoss);
  for (const h of params.otherSourceOrder) {
    if (!out[h]) continue;
    out[h].otherSource = Math.min(out[h].income, os);
    os -= out[h].otherSource;
  }

  const houseLoss = positive(input.houseLoss);
  let hp = input.houseAllowed ? Math.min(houseLoss, params.houseLimit) : 0;
  for (const h of params.houseOrder) {
    if (!out[h]) continue;
    out[h].house = Math.min(Math.max(0, out[h].income - out[h].otherSource), hp);
    hp -= out[h].house;
  }

  let bus = positive(input.businessLoss);
  for (const h of params.businessOrder ?? []) {
    if (!out[h]) continue;
    out[h].business = Math.min(Math.max(0, out[h].income - out[h].otherSource - out[h].house), bus);
    bus -= out[h].business!;
  }
  for (const h of heads) out[h].after = afterSetOff(out[h].income, out[h].house, out[h].otherSource, out[h].business);
  return summariseCurrentYear(heads, out, input);
}

/** Totals and remainders of set-off cells, computed or as typed. */
export function summariseCurrentYear<H extends string>(
  heads: readonly H[],
  cells: Record<H, HeadSetOff>,
  input: Pick<CurrentYearInput<H>, 'otherSourceLoss' | 'houseLoss' | 'houseAllowed' | 'businessLoss'>,
): CurrentYearResult<H> {
  const totalHouse = input.houseAllowed ? heads.reduce((s, h) => s + amount(cells[h].house), 0) : 0;
  const totalOtherSource = heads.reduce((s, h) => s + amount(cells[h].otherSource), 0);
  const totalBusiness = heads.reduce((s, h) => s + amount(cells[h].business), 0);
  return {
    heads: cells,
    totalHouse,
    totalOtherSource,
    houseLeft: input.houseAllowed ? Math.max(0, positive(input.houseLoss) - totalHouse) : 0,
    otherSourceLeft: Math.max(0, positive(input.otherSourceLoss) - totalOtherSource),
    totalBusiness,
    businessLeft: Math.max(0, positive(input.businessLoss) - totalBusiness),
  };
}
