// The computed cells of Schedules CYLA, BFLA and CFL, each with what it reads,
// so that the declared reads and the formulas come from one table. A typed
// set-off cell's formula leaves it as it is while its schedule is in edit mode.
import { cflDetailFormulas } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { bflaRowCells, carryForwardCells, cylaTotalCells, headIncomeCell, headRowCells, RECOMPUTE_OS3C, type SetOffCell } from 'orvane-shared/lib/schedules/losses/cells';
import {
  BFLA_EDIT, BFLA_INCOME, BFLA_SET, BFLA_TOTAL, BFLA_TYPED, CFL_EARLIER, CFL_YEARS, cflSummary, cflYearCell,
  CG_LONG_LEFT, CG_SHORT_LEFT, CYLA_EDIT, ITR2_CFL_DETAILS, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, CYLA_TYPED, cyla, GEN, HEAD_INPUTS, HEADS, headSource,
  HOUSE_HEADS, KINDS, OTHER_SOURCE_HEADS, SET_OFF_HEADS, ALWAYS_COMPUTED, yearKinds, type Head, type LossKind,
} from './ids';
import {
  bflaEditing, bflaView, broughtForwardPools, cflView, currentLosses, currentLossTyped, cylaEditing, cylaView, houseLoss,
  otherSourceLoss, type Reader,
} from './view';

export type Computed = SetOffCell<Reader>;

const CYLA_SET_READS = [...HEAD_INPUTS, CYLA_EDIT];
const CYLA_READS = [...CYLA_SET_READS, ...CYLA_TYPED];
const BFLA_SET_READS = [...CYLA_READS, BFLA_EDIT, ...CFL_EARLIER];
const BFLA_READS = [...BFLA_SET_READS, ...BFLA_TYPED];
const CURRENT_LOSS_READS = [...CYLA_READS, ...CG_SHORT_LEFT, ...CG_LONG_LEFT, GEN.returnSec];
const CFL_READS = [...BFLA_READS, ...CURRENT_LOSS_READS, ...KINDS.map((k) => cflSummary('CurrentAYloss', k))];

const cylaCells: Computed[] = headRowCells<Reader, Head>({
  heads: HEADS,
  id: cyla,
  income: headIncomeCell('IncOfCurYrUnderThatHead', headSource),
  after: { cell: 'IncOfCurYrAfterSetOff', reads: CYLA_READS, value: (r, h) => cylaView(r).heads[h].after },
  columns: [
    { cell: CYLA_HOUSE, heads: HOUSE_HEADS, reads: CYLA_SET_READS, value: (r, h) => cylaView(r).heads[h].house },
    { cell: CYLA_OS, heads: OTHER_SOURCE_HEADS, reads: CYLA_SET_READS, value: (r, h) => cylaView(r).heads[h].otherSource },
  ],
  editing: cylaEditing,
});

const cylaTotals: Computed[] = cylaTotalCells<Reader>({
  losses: { house: houseLoss, otherSource: otherSourceLoss }, ids: CYLA_TOTALS, view: cylaView, headInputs: HEAD_INPUTS, reads: CYLA_READS,
});

export { RECOMPUTE_OS3C };

const bflaCells = (raise: (flag: string) => void): Computed[] => bflaRowCells<Reader, Head>({
  heads: HEADS,
  cyla: { reads: CYLA_READS, after: (r, h) => cylaView(r).heads[h].after },
  after: { reads: BFLA_READS, value: (r, h) => bflaView(r).after[h] },
  columns: [{ cell: BFLA_SET, heads: SET_OFF_HEADS, reads: BFLA_SET_READS, value: (r, h) => bflaView(r).computed.heads[h].setOff, alwaysComputed: ALWAYS_COMPUTED }],
  editing: bflaEditing,
  raise,
});

const bflaTotals: Computed[] = [
  { id: BFLA_TOTAL, reads: BFLA_READS, formula: (r) => bflaView(r).total },
  { id: BFLA_INCOME, reads: BFLA_READS, formula: (r) => bflaView(r).incomeAfter },
];

const cflCells: Computed[] = carryForwardCells<Reader, LossKind>({
  kinds: KINDS,
  id: cflSummary,
  rows: {
    TotalOfBFLossesEarlierYrs: { reads: CFL_EARLIER, value: (r, k) => broughtForwardPools(r)[k] },
    AdjTotBFLossInBFLA: { reads: BFLA_READS, value: (r, k) => cflView(r).used[k] },
    TotalLossCFSummary: { reads: CFL_READS, value: (r, k) => cflView(r).carried[k] },
  },
  current: { reads: CURRENT_LOSS_READS, value: (r, k) => currentLosses(r)[k], typed: currentLossTyped },
});

const cflDetails: Computed[] = cflDetailFormulas<Reader, LossKind>(ITR2_CFL_DETAILS, CFL_READS, cflView);

/** `raise` sets a working value to true (read at the time, as registration replaces the working values). */
export const computedCells = (raise: (flag: string) => void): Computed[] => [...cylaCells, ...cylaTotals, ...bflaCells(raise), ...bflaTotals, ...cflCells, ...cflDetails];

/** The ids and reads alone (for the reads registry, which has no engine). */
export const COMPUTED_READS: ReadonlyArray<Pick<Computed, 'id' | 'reads'>> = computedCells(() => undefined);

/** Each earlier year's cells and date. */
export const CFL_YEAR_CELLS = CFL_YEARS.map((y) => ({ ...y, cells: yearKinds(y.horse).map((k) => cflYearCell(y.row, k)) }));
