// The computed cells of Schedules CYLA, BFLA and CFL, each with what it reads,
// so that the declared reads and the formulas come from one table. A typed
// set-off cell's formula leaves it as it is while its schedule is in edit mode.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import {
  BFLA_EDIT, BFLA_IN, BFLA_INCOME, BFLA_OUT, BFLA_SET, BFLA_TOTAL, BFLA_TYPED, bfla, CFL_EARLIER, CFL_YEARS, cflSummary, cflYearCell,
  CG_LONG_LEFT, CG_SHORT_LEFT, CYLA_EDIT, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, CYLA_TYPED, cyla, GEN, HEAD_INPUTS, HEADS, headSource,
  HOUSE_HEADS, KINDS, OTHER_SOURCE_HEADS, SET_OFF_HEADS, ALWAYS_COMPUTED, yearKinds,
} from './ids';
import {
  bflaEditing, bflaView, broughtForwardPools, cflView, currentLosses, currentLossTyped, cylaEditing, cylaView, headIncomes, houseLoss,
  otherSourceLoss, type Reader,
} from './view';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const CYLA_SET_READS = [...HEAD_INPUTS, CYLA_EDIT];
const CYLA_READS = [...CYLA_SET_READS, ...CYLA_TYPED];
const BFLA_SET_READS = [...CYLA_READS, BFLA_EDIT, ...CFL_EARLIER];
const BFLA_READS = [...BFLA_SET_READS, ...BFLA_TYPED];
const CURRENT_LOSS_READS = [...CYLA_READS, ...CG_SHORT_LEFT, ...CG_LONG_LEFT, GEN.returnSec];
const CFL_READS = [...BFLA_READS, ...CURRENT_LOSS_READS, ...KINDS.map((k) => cflSummary('CurrentAYloss', k))];

const cylaCells: Computed[] = HEADS.flatMap((h): Computed[] => [
  { id: cyla(h, 'IncOfCurYrUnderThatHead'), reads: [headSource(h)], formula: (r) => headIncomes(r)[h] },
  { id: cyla(h, 'IncOfCurYrAfterSetOff'), reads: CYLA_READS, formula: (r) => cylaView(r).heads[h].after },
  ...(HOUSE_HEADS.includes(h)
    ? [{ id: cyla(h, CYLA_HOUSE), reads: CYLA_SET_READS, formula: (r: Reader) => (cylaEditing(r) ? undefined : cylaView(r).heads[h].house) }]
    : []),
  ...(OTHER_SOURCE_HEADS.includes(h)
    ? [{ id: cyla(h, CYLA_OS), reads: CYLA_SET_READS, formula: (r: Reader) => (cylaEditing(r) ? undefined : cylaView(r).heads[h].otherSource) }]
    : []),
]);

const cylaTotals: Computed[] = [
  { id: CYLA_TOTALS.houseLoss, reads: HEAD_INPUTS, formula: houseLoss },
  { id: CYLA_TOTALS.otherSourceLoss, reads: HEAD_INPUTS, formula: otherSourceLoss },
  { id: CYLA_TOTALS.houseSetOff, reads: CYLA_READS, formula: (r) => cylaView(r).totalHouse },
  { id: CYLA_TOTALS.otherSourceSetOff, reads: CYLA_READS, formula: (r) => cylaView(r).totalOtherSource },
  { id: CYLA_TOTALS.houseLeft, reads: CYLA_READS, formula: (r) => cylaView(r).houseLeft },
  { id: CYLA_TOTALS.otherSourceLeft, reads: CYLA_READS, formula: (r) => cylaView(r).otherSourceLeft },
];

/** Set by BFLA when the other-source income after set-off moves, so the 57(1) limit is worked out again. */
export const RECOMPUTE_OS3C = 'recomputeOS3c';

const bflaCells = (raise: (flag: string) => void): Computed[] =>
  HEADS.flatMap((h): Computed[] => [
    { id: bfla(h, BFLA_IN), reads: CYLA_READS, formula: (r) => cylaView(r).heads[h].after },
    {
      id: bfla(h, BFLA_OUT),
      reads: BFLA_READS,
      formula: (r, e) => {
        const v = bflaView(r).after[h];
        if (h === 'OthSrcExclRaceHorse' && r.n(e.name) !== v) raise(RECOMPUTE_OS3C);
        return v;
      },
    },
    ...(SET_OFF_HEADS.includes(h)
      ? [{
          id: bfla(h, BFLA_SET),
          reads: BFLA_SET_READS,
          formula: (r: Reader) => (bflaEditing(r) && !ALWAYS_COMPUTED.includes(h) ? undefined : bflaView(r).computed.heads[h].setOff),
        }]
      : []),
  ]);

const bflaTotals: Computed[] = [
  { id: BFLA_TOTAL, reads: BFLA_READS, formula: (r) => bflaView(r).total },
  { id: BFLA_INCOME, reads: BFLA_READS, formula: (r) => bflaView(r).incomeAfter },
];

const cflCells: Computed[] = KINDS.flatMap((k): Computed[] => [
  { id: cflSummary('TotalOfBFLossesEarlierYrs', k), reads: CFL_EARLIER, formula: (r) => broughtForwardPools(r)[k] },
  { id: cflSummary('AdjTotBFLossInBFLA', k), reads: BFLA_READS, formula: (r) => cflView(r).used[k] },
  { id: cflSummary('CurrentAYloss', k), reads: CURRENT_LOSS_READS, formula: (r) => (currentLossTyped(r) ? undefined : currentLosses(r)[k]) },
  { id: cflSummary('TotalLossCFSummary', k), reads: CFL_READS, formula: (r) => cflView(r).carried[k] },
]);

/** `raise` sets a working value to true (read at the time, as registration replaces the working values). */
export const computedCells = (raise: (flag: string) => void): Computed[] => [...cylaCells, ...cylaTotals, ...bflaCells(raise), ...bflaTotals, ...cflCells];

/** The ids and reads alone (for the reads registry, which has no engine). */
export const COMPUTED_READS: ReadonlyArray<Pick<Computed, 'id' | 'reads'>> = computedCells(() => undefined);

/** Each earlier year's cells and date. */
export const CFL_YEAR_CELLS = CFL_YEARS.map((y) => ({ ...y, cells: yearKinds(y.horse).map((k) => cflYearCell(y.row, k)) }));
