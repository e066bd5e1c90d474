// The computed cells of the set-off schedules CYLA, BFLA and CFL, built from a form's ids and
// views: each head's row, its set-off columns (typed over while the schedule is edited) and the
// carried-forward summary. A form passes its heads, ids, reads and the views that compute them.
import type { FieldElement } from '../../engine/types';
import { positive } from './amounts';

export interface NumberReader {
  n(id: string): number;
}

/** A computed cell with what it reads. */
export interface SetOffCell<R> {
  id: string;
  reads: readonly string[];
  formula: (r: R, e: FieldElement) => unknown;
}

/** A value that leaves a typed cell as it is while `editing` holds. */
export const unlessEdited = <R>(editing: (r: R) => boolean, value: (r: R) => number) => (r: R): number | undefined =>
  editing(r) ? undefined : value(r);

/** One set-off column of a schedule: the heads that have it and each head's computed figure. */
export interface SetOffColumn<R, H extends string> {
  cell: string;
  heads: readonly H[];
  reads: readonly string[];
  value: (r: R, h: H) => number;
  /** Heads whose cell is computed even while the schedule is edited. */
  alwaysComputed?: readonly H[];
}

export interface HeadRowCells<R, H extends string> {
  heads: readonly H[];
  id: (h: H, cell: string) => string;
  /** The income the row starts from. */
  income: { cell: string; reads: (h: H) => readonly string[]; value: (r: R, h: H) => number };
  /** The income left after the schedule's set-offs. */
  after: { cell: string; reads: readonly string[]; value: (r: R, h: H) => number };
  columns: ReadonlyArray<SetOffColumn<R, H>>;
  editing: (r: R) => boolean;
  /** A head whose income after set-off, once it moves, raises `flag` (a later rule works its figure out again). */
  raiseOnChange?: { head: H; flag: string; raise: (flag: string) => void };
}

/** Each head's row: income, income after set-off, then the set-off columns in the order given. */
export function headRowCells<R extends NumberReader, H extends string>(x: HeadRowCells<R, H>): SetOffCell<R>[] {
  const watch = x.raiseOnChange;
  return x.heads.flatMap((h): SetOffCell<R>[] => [
    { id: x.id(h, x.income.cell), reads: x.income.reads(h), formula: (r) => x.income.value(r, h) },
    {
      id: x.id(h, x.after.cell),
      reads: x.after.reads,
      formula: (r, e) => {
        const v = x.after.value(r, h);
        if (watch && h === watch.head && r.n(e.name) !== v) watch.raise(watch.flag);
        return v;
      },
    },
    ...x.columns.filter((c) => c.heads.includes(h)).map((c): SetOffCell<R> => ({
      id: x.id(h, c.cell),
      reads: c.reads,
      formula: (r) => (x.editing(r) && !(c.alwaysComputed ?? []).includes(h) ? undefined : c.value(r, h)),
    })),
  ]);
}

/** A head's income as its row starts: the head's figure, a loss counting 0. */
export const headIncomeCell = <R extends NumberReader, H extends string>(cell: string, source: (h: H) => string) => ({
  cell,
  reads: (h: H) => [source(h)],
  value: (r: R, h: H) => positive(r.n(source(h))),
});

/** The carried-forward summary rows of each loss kind. */
export type CarryForwardRow = 'TotalOfBFLossesEarlierYrs' | 'AdjTotBFLossInBFLA' | 'CurrentAYloss' | 'TotalLossCFSummary';

export interface CarryForwardCells<R, K extends string> {
  kinds: readonly K[];
  id: (row: CarryForwardRow, k: K) => string;
  rows: Record<Exclude<CarryForwardRow, 'CurrentAYloss'>, { reads: readonly string[]; value: (r: R, k: K) => number }>;
  /** The year's own losses, typed over while `typed` holds. */
  current: { reads: readonly string[]; value: (r: R, k: K) => number; typed: (r: R) => boolean };
}

/** Each kind's earlier losses, what BFLA used of them, the year's loss and what is carried forward. */
export function carryForwardCells<R, K extends string>(x: CarryForwardCells<R, K>): SetOffCell<R>[] {
  return x.kinds.flatMap((k): SetOffCell<R>[] => [
    { id: x.id('TotalOfBFLossesEarlierYrs', k), reads: x.rows.TotalOfBFLossesEarlierYrs.reads, formula: (r) => x.rows.TotalOfBFLossesEarlierYrs.value(r, k) },
    { id: x.id('AdjTotBFLossInBFLA', k), reads: x.rows.AdjTotBFLossInBFLA.reads, formula: (r) => x.rows.AdjTotBFLossInBFLA.value(r, k) },
    { id: x.id('CurrentAYloss', k), reads: x.current.reads, formula: unlessEdited(x.current.typed, (r) => x.current.value(r, k)) },
    { id: x.id('TotalLossCFSummary', k), reads: x.rows.TotalLossCFSummary.reads, formula: (r) => x.rows.TotalLossCFSummary.value(r, k) },
  ]);
}

/** One loss of Schedule CYLA's totals: its ids and figures, in the order of the table's columns. */
export interface CylaLossTotal<R> {
  ids: { loss: string; setOff: string; left: string };
  loss: (r: R) => number;
  setOff: (r: R) => number;
  left: (r: R) => number;
}

/** Schedule CYLA's rows i, the total set off and the loss remaining: each loss's cells, row by row. */
export function cylaTotalCells<R>(losses: ReadonlyArray<CylaLossTotal<R>>, headInputs: readonly string[], reads: readonly string[]): SetOffCell<R>[] {
  return [
    ...losses.map((l) => ({ id: l.ids.loss, reads: headInputs, formula: l.loss })),
    ...losses.map((l) => ({ id: l.ids.setOff, reads, formula: l.setOff })),
    ...losses.map((l) => ({ id: l.ids.left, reads, formula: l.left })),
  ];
}

/** Set by BFLA when the other-source income after set-off moves, so the 57(1) limit is worked out again. */
export const RECOMPUTE_OS3C = 'recomputeOS3c';

/** Schedule BFLA's rows: column 1 is CYLA's income after set-off, and the other-source row raises `RECOMPUTE_OS3C`. */
export interface BflaRowCells<R, H extends string> extends Omit<HeadRowCells<R, H>, 'income' | 'raiseOnChange'> {
  cylaReads: readonly string[];
  cylaAfter: (r: R, h: H) => number;
  raise: (flag: string) => void;
}

export const bflaRowCells = <R extends NumberReader, H extends string>(x: BflaRowCells<R, H>): SetOffCell<R>[] =>
  headRowCells<R, H>({
    ...x,
    income: { cell: 'IncOfCurYrUndHeadFromCYLA', reads: () => x.cylaReads, value: x.cylaAfter },
    raiseOnChange: { head: 'OthSrcExclRaceHorse' as H, flag: RECOMPUTE_OS3C, raise: x.raise },
  });
