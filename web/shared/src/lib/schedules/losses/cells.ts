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

export type CylaLoss = 'house' | 'business' | 'otherSource';
/** What CYLA's totals read of a form's view: each loss's total set off and what is left of it. */
export interface CylaTotalsView {
  totalHouse: number;
  houseLeft: number;
  totalOtherSource: number;
  otherSourceLeft: number;
  totalBusiness?: number;
  businessLeft?: number;
}
const CYLA_LOSSES: readonly CylaLoss[] = ['house', 'business', 'otherSource'];
const TOTAL_OF = { house: 'totalHouse', business: 'totalBusiness', otherSource: 'totalOtherSource' } as const;
const LEFT_OF = { house: 'houseLeft', business: 'businessLeft', otherSource: 'otherSourceLeft' } as const;

export interface CylaTotals<R> {
  /** Each loss the form's CYLA has, in column order, with the loss to be set off. */
  losses: Partial<Record<CylaLoss, (r: R) => number>>;
  /** The ids: `houseLoss`, `houseSetOff`, `houseLeft` and so on. */
  ids: Readonly<Record<string, string>>;
  view: (r: R) => CylaTotalsView;
  headInputs: readonly string[];
  reads: readonly string[];
}

/** Schedule CYLA's row i, the total set off and the loss remaining: each loss's cell, row by row. */
export function cylaTotalCells<R>(x: CylaTotals<R>): SetOffCell<R>[] {
  const losses = CYLA_LOSSES.filter((l) => x.losses[l]);
  return [
    ...losses.map((l) => ({ id: x.ids[`${l}Loss`], reads: x.headInputs, formula: x.losses[l]! })),
    ...losses.map((l) => ({ id: x.ids[`${l}SetOff`], reads: x.reads, formula: (r: R) => x.view(r)[TOTAL_OF[l]] ?? 0 })),
    ...losses.map((l) => ({ id: x.ids[`${l}Left`], reads: x.reads, formula: (r: R) => x.view(r)[LEFT_OF[l]] ?? 0 })),
  ];
}

/** Set by BFLA when the other-source income after set-off moves, so the 57(1) limit is worked out again. */
export const RECOMPUTE_OS3C = 'recomputeOS3c';

/** Schedule BFLA's rows: column 1 is CYLA's income after set-off, and the other-source row raises `RECOMPUTE_OS3C`. */
export interface BflaRowCells<R, H extends string> {
  heads: readonly H[];
  cyla: { reads: readonly string[]; after: (r: R, h: H) => number };
  after: { reads: readonly string[]; value: (r: R, h: H) => number };
  columns: ReadonlyArray<SetOffColumn<R, H>>;
  editing: (r: R) => boolean;
  raise: (flag: string) => void;
}

export const bflaRowCells = <R extends NumberReader, H extends string>(x: BflaRowCells<R, H>): SetOffCell<R>[] =>
  headRowCells<R, H>({
    heads: x.heads,
    id: (h, cell) => `ScheduleBFLA.${h}.IncBFLA.${cell}`,
    income: { cell: 'IncOfCurYrUndHeadFromCYLA', reads: () => x.cyla.reads, value: x.cyla.after },
    after: { cell: 'IncOfCurYrAfterSetOffBFLosses', ...x.after },
    columns: x.columns,
    editing: x.editing,
    raiseOnChange: { head: 'OthSrcExclRaceHorse' as H, flag: RECOMPUTE_OS3C, raise: x.raise },
  });
