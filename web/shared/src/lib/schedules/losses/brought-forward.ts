// Brought-forward set-off (Schedule BFLA): each kind of earlier loss spent on
// the heads that may take it. The steps are data: a head takes from the
// kinds it names, in that order, as much as its income and each pool allow.
import { positive } from './amounts';
import { LONG_TERM_HEADS, SHORT_TERM_HEADS } from './ids';

export interface BroughtForwardStep<H extends string, K extends string> {
  head: H;
  kinds: readonly K[];
  /** Income of the head no kind of this step may reach (deemed profits). */
  keep?: number;
}

export interface BroughtForwardHead<K extends string> {
  income: number;
  /** Loss taken by kind. */
  taken: Partial<Record<K, number>>;
  setOff: number;
  after: number;
}

export interface BroughtForwardResult<H extends string, K extends string> {
  heads: Record<H, BroughtForwardHead<K>>;
  /** What is left of each pool. */
  left: Record<K, number>;
  total: number;
}

/** The set-off of earlier years' losses over `steps`; heads in no step keep their income. */
export function broughtForwardSetOff<H extends string, K extends string>(
  heads: readonly H[],
  income: Partial<Record<H, number>>,
  pools: Record<K, number>,
  steps: readonly BroughtForwardStep<H, K>[],
): BroughtForwardResult<H, K> {
  const left = {} as Record<K, number>;
  for (const k of Object.keys(pools) as K[]) left[k] = positive(pools[k]);
  const out = {} as Record<H, BroughtForwardHead<K>>;
  for (const h of heads) out[h] = { income: positive(income[h]), taken: {}, setOff: 0, after: 0 };
  for (const { head, kinds, keep } of steps) {
    const row = out[head];
    if (!row) continue;
    const reach = Math.max(0, row.income - positive(keep));
    for (const k of kinds) {
      const take = Math.max(0, Math.min(reach - row.setOff, left[k] ?? 0));
      row.taken[k] = (row.taken[k] ?? 0) + take;
      row.setOff += take;
      left[k] -= take;
    }
  }
  for (const h of heads) out[h].after = Math.max(0, out[h].income - out[h].setOff);
  return { heads: out, left, total: heads.reduce((s, h) => s + out[h].setOff, 0) };
}

/** Column 3: a head's income after the set-off, never below 0. */
export const afterBroughtForward = (income: number, setOff: number): number => Math.max(0, positive(income) - positive(setOff));

/**
 * One pool (unabsorbed depreciation, an allowance) spent over heads in
 * order: each takes the smaller of its room and what the pool still has.
 */
export function poolSetOff<H extends string>(order: readonly H[], room: Partial<Record<H, number>>, pool: number): Partial<Record<H, number>> {
  let left = positive(pool);
  const out: Partial<Record<H, number>> = {};
  for (const h of order) {
    out[h] = Math.min(positive(room[h]), left);
    left -= out[h]!;
  }
  return out;
}

/** Each kind's brought-forward loss: the sum of the earlier years' amounts (`TotalOfBFLossesEarlierYrs`). */
export function earlierPools<K extends string>(kinds: readonly K[], earlier: Record<string, Partial<Record<K, number>>>): Record<K, number> {
  const years = Object.values(earlier);
  return Object.fromEntries(kinds.map((k) => [k, years.reduce((s, y) => s + (y[k] ?? 0), 0)])) as Record<K, number>;
}

/** The set-offs of the heads every return with BFLA has, by row. */
export type CommonSetOff = Record<'HP' | 'OthSrcRaceHorse' | (typeof SHORT_TERM_HEADS)[number] | (typeof LONG_TERM_HEADS)[number], number>;

/**
 * What BFLA used of the house-property, race-horse and capital losses
 * (`AdjTotBFLossInBFLA`): a long-term gain takes the long-term loss first and
 * the short-term loss pays for the rest, each at most its pool.
 */
export function commonLossesUsed(setOff: CommonSetOff, pools: { lt: number; st: number }): { hp: number; horse: number; lt: number; st: number } {
  const long = LONG_TERM_HEADS.reduce((s, h) => s + setOff[h], 0);
  const short = SHORT_TERM_HEADS.reduce((s, h) => s + setOff[h], 0);
  return {
    hp: setOff.HP,
    horse: setOff.OthSrcRaceHorse,
    lt: Math.min(long, pools.lt),
    st: Math.min(short + Math.max(0, long - pools.lt), pools.st),
  };
}

/** BFLA's capital set-offs as they stand: set off against long-term and short-term rows, and whether any of those rows keeps income. */
export interface CapitalSetOffs {
  long: number;
  short: number;
  longLeft: boolean;
  shortLeft: boolean;
}

/**
 * Whether a brought-forward capital loss was left unspent while a gain it may
 * reach keeps income: the long-term loss while long-term income is left, both
 * together while both kinds are, the short-term loss (long-term set-offs above
 * the long-term loss counting as short-term) while only short-term income is.
 */
export const capitalLossesUnspent = (c: CapitalSetOffs, pools: { lt: number; st: number }): boolean =>
  (c.longLeft && c.long < pools.lt) ||
  (c.longLeft && c.shortLeft && c.long + c.short < pools.st + pools.lt) ||
  (!c.longLeft && c.shortLeft && c.short + Math.max(0, c.long - pools.lt) < pools.st);
