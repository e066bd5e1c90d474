// The accounts' computed lines as data: each total names the fields it adds
// and those it takes away, a term over a list being the sum of one column of
// its rows. One builder gives their rules and their declared reads, so what a
// total reads and what it is recomputed by cannot differ.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { sumRows } from 'orvane-shared/lib/form-kit/values';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { ReadsMap } from 'orvane-shared/lib/form-kit/reads';

/** A field id, or the column `col` summed over the rows of the list `rows`. */
export type Term = string | { rows: string; col: string };

export interface Total {
  plus: readonly Term[];
  minus?: readonly Term[];
  /** A difference that cannot go below 0 (a net block). */
  floorAtZero?: boolean;
}

export type Totals = Readonly<Record<string, Total>>;

/** The totals of one block, their ids and terms relative to `base`. */
export function under(base: string, totals: Record<string, Total>): Record<string, Total> {
  const abs = (t: Term): Term => (typeof t === 'string' ? `${base}.${t}` : { rows: `${base}.${t.rows}`, col: t.col });
  return Object.fromEntries(
    Object.entries(totals).map(([id, t]) => [`${base}.${id}`, { ...t, plus: t.plus.map(abs), minus: t.minus?.map(abs) }]),
  );
}

/** The same field names below one group, as terms. */
export const fieldsOf = (group: string, names: readonly string[]): string[] => names.map((n) => `${group}.${n}`);

const termId = (t: Term) => (typeof t === 'string' ? t : `${t.rows}.${t.col}`);

export function totalReads(totals: Totals): ReadsMap {
  return Object.fromEntries(Object.entries(totals).map(([id, t]) => [id, [...t.plus, ...(t.minus ?? [])].map(termId)]));
}

export function totalRules(ctx: FormRuleContext, totals: Totals): Record<string, RuleOverrides> {
  const { n, rows } = readers(ctx);
  // The rows as the page holds them (rows added on it count before they are saved).
  const cells = (list: string, col: string) => sumRows(rows(list), col);
  const value = (t: Term) => (typeof t === 'string' ? n(t) : cells(t.rows, t.col));
  const sum = (terms: readonly Term[] = []) => terms.reduce((s, t) => s + value(t), 0);
  return Object.fromEntries(
    Object.entries(totals).map(([id, t]) => {
      const result = () => {
        const v = sum(t.plus) - sum(t.minus);
        return t.floorAtZero ? Math.max(0, v) : v;
      };
      return [id, { isEditable: () => false, Formula: result }];
    }),
  );
}

