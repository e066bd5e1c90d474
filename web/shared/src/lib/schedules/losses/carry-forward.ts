// Losses carried forward (Schedule CFL): the earlier years' losses, what this
// year used of them (oldest first), the year's own losses and what goes on.
// Years, columns and where each column lapses are parameters.
import { positive } from './amounts';

export interface CarryForwardParams<C extends string> {
  /** The earlier years, oldest first. */
  years: readonly string[];
  /** The columns each earlier year has (a column a year lacks counts 0 there). */
  columnsOf: (year: string) => readonly C[];
  /** Per column, the oldest year that still has it: what of it is not used now lapses (a column without one never lapses). */
  oldest: Partial<Record<C, string>>;
}

export interface CarryForwardInput<C extends string> {
  /** Loss of each earlier year by column. */
  earlier: Record<string, Partial<Record<C, number>>>;
  /** Used this year, by column. */
  used: Partial<Record<C, number>>;
  /** This year's own loss, by column. */
  current: Partial<Record<C, number>>;
}

export interface CarryForwardResult<C extends string> {
  /** Sum over the earlier years. */
  earlierTotal: Record<C, number>;
  /** Carried forward to future years. */
  carried: Record<C, number>;
  /** What remains of each earlier year after this year's use, oldest used first. */
  remaining: Record<string, Partial<Record<C, number>>>;
}

export function carryForward<C extends string>(
  columns: readonly C[],
  input: CarryForwardInput<C>,
  params: CarryForwardParams<C>,
): CarryForwardResult<C> {
  const lossOf = (year: string, c: C) => (params.columnsOf(year).includes(c) ? positive(input.earlier[year]?.[c]) : 0);
  const earlierTotal = {} as Record<C, number>;
  const carried = {} as Record<C, number>;
  const remaining: Record<string, Partial<Record<C, number>>> = {};
  for (const y of params.years) remaining[y] = {};
  for (const c of columns) {
    const used = positive(input.used[c]);
    earlierTotal[c] = params.years.reduce((s: number, y) => s + lossOf(y, c), 0);
    let older = 0;
    for (const y of params.years) {
      if (!params.columnsOf(y).includes(c)) continue;
      const loss = lossOf(y, c);
      remaining[y][c] = Math.max(0, loss - Math.max(0, used - older));
      older += loss;
    }
    const oldest = params.oldest[c];
    const lapsing = oldest === undefined ? 0 : Math.max(0, lossOf(oldest, c) - used);
    carried[c] = Math.max(0, earlierTotal[c] - used + positive(input.current[c]) - lapsing);
  }
  return { earlierTotal, carried, remaining };
}

/** Whether a filing date is before the year's first day or after today ("YYYY-MM-DD" texts compare as dates). */
export function filingDateFault(date: string, earliest: string, today: string): 'beforeYear' | 'afterToday' | undefined {
  if (date === '') return undefined;
  if (date < earliest) return 'beforeYear';
  if (today !== '' && date > today) return 'afterToday';
  return undefined;
}

