// The computed cells of ITR-3's Schedules CYLA, BFLA and CFL, each with what
// it reads, so that the declared reads and the formulas come from one table.
// A typed cell's formula leaves it as it is while its schedule is edited.
import { cflDetailFormulas } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { bflaRowCells, carryForwardCells, cylaTotalCells, headIncomeCell, headRowCells, RECOMPUTE_OS3C, type SetOffCell } from 'orvane-shared/lib/schedules/losses/cells';
import { REGIME_READS, REGIME } from '../regime';
import {
  ALWAYS_COMPUTED, BFLA_ALLOW, BFLA_DEP, BFLA_EDIT, BFLA_SET, BFLA_TOTALS, BFLA_TYPED, BUSINESS_HEADS, CFL_BUS_ADJUSTED,
  CFL_BUS_GROSS, CFL_CELL, CFL_EARLIER, CFL_YEARS, cflSummary, cflYearId, CG_LONG_LEFT, CG_SHORT_LEFT, CYLA_BUS, CYLA_EDIT, CYLA_HOUSE, CYLA_IN,
  CYLA_OS, CYLA_OUT, CYLA_TOTALS, CYLA_TYPED, cyla, HEAD_INPUTS, ITR3_CFL_DETAILS, HEADS, headSource, HOUSE_HEADS, KINDS, LOSS_HEADS, OTHER_SOURCE_HEADS,
  POOL_HEADS, RETURN_SEC, SOURCES, type Head, type LossKind,
} from './ids';
import {
  bflaEditing, bflaView, broughtForwardPools, businessLoss, cflView, computedCurrentLosses, currentLossTyped, cylaEditing, cylaView,
  houseLoss, usedLosses, otherSourceLoss, yearBusinessLoss, type Reader,
} from './view';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';

export type Computed = SetOffCell<Reader>;

const CYLA_SET_READS = [...HEAD_INPUTS, CYLA_EDIT];
export const CYLA_READS = [...CYLA_SET_READS, ...CYLA_TYPED];
const BFLA_POOLS = [SOURCES.deemed44BB, SOURCES.deemed44BBD, SOURCES.depreciation, SOURCES.allowance];
const BFLA_SET_READS = [...CYLA_READS, BFLA_EDIT, ...CFL_EARLIER, ...BFLA_POOLS];
export const BFLA_READS = [...BFLA_SET_READS, ...BFLA_TYPED];
const CURRENT_LOSS_READS = [...CYLA_READS, ...CG_SHORT_LEFT, ...CG_LONG_LEFT, SOURCES.speculativeResult, SOURCES.specifiedResult, RETURN_SEC];
const CFL_READS = [...BFLA_READS, ...CURRENT_LOSS_READS, ...KINDS.map((k) => cflSummary('CurrentAYloss', k))];

const cylaCells: Computed[] = headRowCells<Reader, Head>({
  heads: HEADS,
  id: cyla,
  income: headIncomeCell(CYLA_IN, headSource),
  after: { cell: CYLA_OUT, reads: CYLA_READS, value: (r, h) => cylaView(r).heads[h].after },
  columns: [
    { cell: CYLA_HOUSE, heads: HOUSE_HEADS, reads: CYLA_SET_READS, value: (r, h) => cylaView(r).heads[h].house },
    { cell: CYLA_BUS, heads: BUSINESS_HEADS, reads: CYLA_SET_READS, value: (r, h) => cylaView(r).heads[h].business ?? 0 },
    { cell: CYLA_OS, heads: OTHER_SOURCE_HEADS, reads: CYLA_SET_READS, value: (r, h) => cylaView(r).heads[h].otherSource },
  ],
  editing: cylaEditing,
});

// The business loss is ITR-3's own column: this return has a head of business income.
const cylaTotals: Computed[] = cylaTotalCells<Reader>({
  losses: { house: houseLoss, business: businessLoss, otherSource: otherSourceLoss }, ids: CYLA_TOTALS, view: cylaView, headInputs: HEAD_INPUTS, reads: CYLA_READS,
});

export { RECOMPUTE_OS3C };

const bflaCells = (raise: (flag: string) => void): Computed[] => bflaRowCells<Reader, Head>({
  heads: HEADS,
  cyla: { reads: CYLA_READS, after: (r, h) => cylaView(r).heads[h].after },
  after: { reads: BFLA_READS, value: (r, h) => bflaView(r).after[h] },
  columns: [
    { cell: BFLA_SET, heads: LOSS_HEADS, reads: BFLA_SET_READS, value: (r, h) => bflaView(r).computed.loss[h], alwaysComputed: ALWAYS_COMPUTED },
    // Computed only while no cell is typed, so they read no typed cell (and not themselves).
    { cell: BFLA_DEP, heads: POOL_HEADS, reads: BFLA_SET_READS, value: (r, h) => bflaView(r).computed.depreciation[h] },
    { cell: BFLA_ALLOW, heads: POOL_HEADS, reads: BFLA_SET_READS, value: (r, h) => bflaView(r).computed.allowance[h] },
  ],
  editing: bflaEditing,
  raise,
});

const bflaTotals: Computed[] = [
  { id: BFLA_TOTALS.loss, reads: BFLA_READS, formula: (r) => bflaView(r).totals.loss },
  { id: BFLA_TOTALS.depreciation, reads: BFLA_READS, formula: (r) => bflaView(r).totals.depreciation },
  { id: BFLA_TOTALS.allowance, reads: BFLA_READS, formula: (r) => bflaView(r).totals.allowance },
  { id: BFLA_TOTALS.income, reads: BFLA_READS, formula: (r) => bflaView(r).totals.income },
];

const cflYearCells: Computed[] = CFL_YEARS.filter((y) => y.kinds.includes('bus')).flatMap((y): Computed[] => {
  const gross = cflYearId(y.row, CFL_BUS_GROSS);
  const adjusted = cflYearId(y.row, CFL_BUS_ADJUSTED);
  return [
    { id: cflYearId(y.row, CFL_CELL.bus), reads: [gross, adjusted, ...REGIME_READS], formula: (r) => yearBusinessLoss(r, y.row) },
    // 5b counts only under the new regime: the old regime clears it.
    { id: adjusted, reads: [...REGIME_READS], formula: (r, e) => (isTaxedInOld(REGIME, r) && r.n(e.name) !== 0 ? 0 : undefined) },
  ];
});

const cflSummaries: Computed[] = carryForwardCells<Reader, LossKind>({
  kinds: KINDS,
  id: cflSummary,
  rows: {
    TotalOfBFLossesEarlierYrs: { reads: [...CFL_EARLIER, ...REGIME_READS], value: (r, k) => broughtForwardPools(r)[k] },
    AdjTotBFLossInBFLA: { reads: BFLA_READS, value: (r, k) => usedLosses(bflaView(r), broughtForwardPools(r))[k] },
    TotalLossCFSummary: { reads: CFL_READS, value: (r, k) => cflView(r).carried[k] },
  },
  current: { reads: CURRENT_LOSS_READS, value: (r, k) => computedCurrentLosses(r)[k], typed: currentLossTyped },
});

const cflDetails: Computed[] = cflDetailFormulas<Reader, LossKind>(ITR3_CFL_DETAILS, CFL_READS, cflView);

/** `raise` sets a working value to true (read at the time, as registration replaces the working values). */
export const computedCells = (raise: (flag: string) => void): Computed[] => [
  ...cylaCells, ...cylaTotals, ...bflaCells(raise), ...bflaTotals, ...cflYearCells, ...cflSummaries, ...cflDetails,
];

/** The ids and reads alone (for the reads registry, which has no engine). */
export const COMPUTED_READS: ReadonlyArray<Pick<Computed, 'id' | 'reads'>> = computedCells(() => undefined);

