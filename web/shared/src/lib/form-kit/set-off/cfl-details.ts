// Schedule CFL's "Show Details": what is left of each earlier year's loss after
// this year's set-off (the oldest years used first), by year and loss kind, and
// the year's own losses. The cells are for the screen only: their rows write
// nothing into the return. A kind is shown for each year that holds it except
// the oldest year of a kind that lapses (what is left of that year is not
// carried on). Each form gives its years, kinds and what its CFL view holds.
import type { CarryForwardParams } from '../../schedules/losses/carry-forward';
import { CFL, cflSummaryId } from '../../schedules/losses/ids';
import type { SetOffCell } from '../../schedules/losses/cells';
import type { FigureTable, HeadingPanel } from '../../screens/ui/tree-edit-screen';

export interface CflDetailYear<K extends string> {
  year: string;
  /** The year's row key in Schedule CFL. */
  row: string;
  kinds: readonly K[];
}

export interface CflDetailsForm<K extends string> {
  /** The earlier years, oldest first. */
  years: ReadonlyArray<CflDetailYear<K>>;
  /** The loss kinds in the order of the schedule's columns. */
  kinds: readonly K[];
  /** Each kind's cell in the schedule's rows. */
  column: Readonly<Record<K, string>>;
  /** Where each kind lapses (the form's carry-forward parameters). */
  oldest: CarryForwardParams<K>['oldest'];
  /** The kinds the year's own row shows (all of them unless the form says otherwise). */
  currentKinds?: readonly K[];
}

/** The year's own losses stand in the row `CURRENT`. */
export const CURRENT = 'current';

export interface CflDetailCell<K extends string> {
  id: string;
  /** The earlier year, or `CURRENT`. */
  year: string;
  kind: K;
}

/** The first number of the display cells' ids (`ScheduleCFL_TE<n>`). */
const FIRST_CELL = 772;
export const CFL_DETAILS_PANEL = `${CFL}.ScheduleCFL_Details`;
/** What the printed return leaves out: the panel is for the screen only. */
export const CFL_SCREEN_ONLY: ReadonlySet<string> = new Set([CFL_DETAILS_PANEL]);
/** The label of the year column, a text row like the cells. */
export const CFL_DETAILS_CORNER = `${CFL}.ScheduleCFL_TE${FIRST_CELL - 1}`;
const CURRENT_ROW = 'CurrentAYloss';

/** The rows of the panel: each earlier year with a kind left to show, then the year's own. */
function panelRows<K extends string>(f: CflDetailsForm<K>): Array<{ year: string; row: string; kinds: K[] }> {
  const earlier = f.years
    .map((y) => ({ year: y.year, row: y.row, kinds: f.kinds.filter((k) => y.kinds.includes(k) && f.oldest[k] !== y.year) }))
    .filter((y) => y.kinds.length > 0);
  const own = f.currentKinds ?? f.kinds;
  return [...earlier, { year: CURRENT, row: CURRENT_ROW, kinds: f.kinds.filter((k) => own.includes(k)) }];
}

/** The display cells in screen order (year by year, kinds in column order), numbered from 772. */
export function cflDetailCells<K extends string>(f: CflDetailsForm<K>): CflDetailCell<K>[] {
  const cells = panelRows(f).flatMap((y) => y.kinds.map((kind) => ({ year: y.year, kind })));
  return cells.map((c, i) => ({ id: `${CFL}.ScheduleCFL_TE${FIRST_CELL + i}`, ...c }));
}

/** What a form's CFL view gives the panel: what is left of each earlier year, and the year's own losses. */
export interface CflDetailView<K extends string> {
  remaining: Record<string, Partial<Record<K, number>>>;
  current: Record<K, number>;
}

/** The cells' formulas, each reading what the schedule's totals read. */
export function cflDetailFormulas<R, K extends string>(
  f: CflDetailsForm<K>,
  reads: readonly string[],
  view: (r: R) => CflDetailView<K>,
): SetOffCell<R>[] {
  return cflDetailCells(f).map((c) => ({
    id: c.id,
    reads,
    formula: (r: R) => {
      const v = view(r);
      return (c.year === CURRENT ? v.current[c.kind] : v.remaining[c.year]?.[c.kind]) ?? 0;
    },
  }));
}

export const CFL_DETAILS_LABEL = 'Show Details';
export const CFL_DETAILS_CORNER_LABEL = 'Assessment Year';

/**
 * The panel's rows of the field table, under the schedule's node: a group that writes nothing, the label of its
 * year column and the display cells (text rows, kept out of the return), each labelled as its kind's column.
 */
export function cflDetailTableRows<K extends string>(f: CflDetailsForm<K>, columnLabel: (k: K) => string): string[] {
  return [
    `  ScheduleCFL_Details | GROUP | o |  |  |  |  |  | ${CFL_DETAILS_LABEL}`,
    `    ${CFL_DETAILS_CORNER} | TEXT | s |  |  |  |  |  | ${CFL_DETAILS_CORNER_LABEL}`,
    ...cflDetailCells(f).map((c) => `    ${c.id} | TEXT | i | amt |  |  |  |  | ${columnLabel(c.kind)}`),
  ];
}

/** The panel as the screen draws it: closed at first, a row per year under the kinds' columns ('' where a year has none). */
export function cflDetailScreen<K extends string>(
  f: CflDetailsForm<K>,
): { headingPanels: Record<string, HeadingPanel>; figureTables: Record<string, FigureTable> } {
  const cells = cflDetailCells(f);
  const table: FigureTable = {
    corner: CFL_DETAILS_CORNER,
    columns: f.kinds.map((k) => cflSummaryId('TotalLossCFSummary', f.column[k])),
    labelledColumns: true,
    rows: panelRows(f).map((y) => ({
      label: `${CFL}.${y.row}`,
      cells: f.kinds.map((k) => cells.find((c) => c.year === y.year && c.kind === k)?.id ?? ''),
    })),
  };
  return { headingPanels: { [CFL_DETAILS_PANEL]: { closedAtFirst: true } }, figureTables: { [CFL_DETAILS_PANEL]: table } };
}
