// The capital-gain codes of Schedule SI share out the gain pools of the
// brought-forward set-off: each code's item (one or more amounts of the
// capital-gains schedule, each net of the treaty rows naming it) takes from
// its pool in a fixed order. A form names its items and how it reads them.
import { pos } from '../../tax/rounding';
import { sharePool } from './taxable';

/** One part of a code's item: an amount (however the form reads it) and the treaty item that names it. */
export interface ItemPart<S> {
  source: S;
  treatyItem: string;
}
export interface PoolItemSpec<S> {
  code: string;
  /** Parts of the item; none: whatever the earlier items leave of the pool. */
  parts: readonly ItemPart<S>[];
}
export interface PoolSpec<S> {
  /** The pool's id (an income after set-off) and the treaty table its items are netted against. */
  pool: string;
  treatyTable: string;
  items: readonly PoolItemSpec<S>[];
}

export const itemPart = <S>(source: S, treatyItem: string): ItemPart<S> => ({ source, treatyItem });
export const poolItem = <S>(code: string, source: S, treatyItem: string): PoolItemSpec<S> => ({ code, parts: [itemPart(source, treatyItem)] });

/** A part's amount net of its treaty rows. */
export type NetPart<S> = (p: ItemPart<S>, treatyTable: string) => number;

/** Each capital-gain code's income as the pools give it (a code with several items adds them up). */
export function poolIncomes<S>(pools: readonly PoolSpec<S>[], poolAmount: (id: string) => number, net: NetPart<S>): Record<string, number> {
  const out: Record<string, number> = {};
  for (const pool of pools) {
    const items = pool.items.map((it) => ({
      code: it.code,
      amount: it.parts.length === 0 ? Infinity : it.parts.reduce((s, p) => s + net(p, pool.treatyTable), 0),
    }));
    sharePool(poolAmount(pool.pool), items).forEach((v, i) => (out[items[i].code] = (out[items[i].code] ?? 0) + v));
  }
  return out;
}

/**
 * What an edited entry of a code may not exceed: its item (or the parts the
 * form gives for a code whose item is the rest of its pool), each part net of
 * its treaty rows and floored at 0. 0 for a code of no pool.
 */
export function poolItemLimit<S>(pools: readonly PoolSpec<S>[], code: string, net: NetPart<S>, ownParts?: readonly ItemPart<S>[]): number {
  const pool = pools.find((p) => p.items.some((it) => it.code === code));
  if (!pool) return 0;
  const parts = ownParts ?? pool.items.filter((it) => it.code === code).flatMap((it) => it.parts);
  return parts.reduce((s, p) => s + pos(net(p, pool.treatyTable)), 0);
}
