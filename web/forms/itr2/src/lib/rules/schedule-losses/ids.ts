// Field ids of Schedules CYLA, BFLA and CFL, the heads they read, and ITR-2's
// parameters of the shared set-off arithmetic.
import type { CflDetailsForm } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import type { BroughtForwardStep, CarryForwardParams, CurrentYearParams } from 'orvane-shared/lib/schedules/losses';
import {
  ALWAYS_COMPUTED as ALWAYS, CAPITAL_GAIN_BROUGHT_FORWARD, BFLA_SET, COMMON_CFL_CELLS, COMMON_HEAD_SOURCES, CYLA_HOUSE, CYLA_OS, HOUSE_LIMIT,
  LONG_TERM_HEADS as LONG, SHORT_TERM_HEADS as SHORT, TYPED_LOSS_SECTIONS, bfla, capitalGainSource, cflSummaryId, cflYearId, cyla, type CflSummaryRow,
} from 'orvane-shared/lib/schedules/losses/ids';

export {
  BFLA, BFLA_EDIT, BFLA_IN, BFLA_INCOME, BFLA_OUT, BFLA_SET, BFLA_TOTAL, CFL, CG_LONG_LEFT, CG_LOSSES, CG_ROW,
  CG_SHORT_LEFT, CYLA, CYLA_EDIT, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, HEAD_SOURCES, bfla, cyla,
} from 'orvane-shared/lib/schedules/losses/ids';

export const GEN = {
  optOut: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  returnSec: 'PartA_GEN1.FilingStatus.ReturnFileSec',
};

export const HEADS = [
  'Salary', 'HP', 'STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate', 'LTCG12_5Per', 'LTCGDTAARate',
  'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA',
] as const;
export type Head = (typeof HEADS)[number];

export const SHORT_TERM_HEADS: readonly Head[] = SHORT;
export const LONG_TERM_HEADS: readonly Head[] = LONG;
export const CAPITAL_GAIN_HEADS: readonly Head[] = [...SHORT, ...LONG];

export const headSource = (h: Head): string => capitalGainSource(h) ?? COMMON_HEAD_SOURCES[h];

export const HEAD_INPUTS = [...HEADS.map(headSource), GEN.optOut];

// --- Schedule CYLA
/** Heads with a house-property set-off cell (column 2) and with an other-source one (column 3). */
export const HOUSE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'HP');
export const OTHER_SOURCE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'OthSrcExclRaceHorse');
export const CYLA_TYPED = [...HOUSE_HEADS.map((h) => cyla(h, CYLA_HOUSE)), ...OTHER_SOURCE_HEADS.map((h) => cyla(h, CYLA_OS))];

export const ITR2_CURRENT_YEAR: CurrentYearParams<Head> = {
  otherSourceOrder: ['OthSrcRaceHorse', 'IncOSDTAA', 'Salary', 'HP', 'STCG30Per', 'STCGAppRate', 'STCG20Per', 'LTCG12_5Per', 'STCGDTAARate', 'LTCGDTAARate'],
  houseOrder: ['Salary', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', 'STCG30Per', 'STCGAppRate', 'STCG20Per', 'LTCG12_5Per', 'STCGDTAARate', 'LTCGDTAARate'],
  houseLimit: HOUSE_LIMIT,
};

// --- Schedule BFLA
/** Heads that take a brought-forward loss (the others carry column 1 over). */
export const SET_OFF_HEADS: readonly Head[] = ['HP', ...CAPITAL_GAIN_HEADS, 'OthSrcRaceHorse'];
/** Heads whose column 2 is always computed, also in edit mode. */
export const ALWAYS_COMPUTED: readonly Head[] = ALWAYS;
export const BFLA_TYPED = SET_OFF_HEADS.filter((h) => !ALWAYS_COMPUTED.includes(h)).map((h) => bfla(h, BFLA_SET));

export type LossKind = 'hp' | 'st' | 'lt' | 'horse';
export const ITR2_BROUGHT_FORWARD: BroughtForwardStep<Head, LossKind>[] = [
  { head: 'HP', kinds: ['hp'] },
  { head: 'OthSrcRaceHorse', kinds: ['horse'] },
  ...CAPITAL_GAIN_BROUGHT_FORWARD,
];

// --- Schedule CFL
export const CFL_COLUMNS: Record<LossKind, string> = COMMON_CFL_CELLS;
export const KINDS: readonly LossKind[] = ['hp', 'st', 'lt', 'horse'];

/** The eight earlier years, oldest first: their row, the first day a return for them could be filed. */
export const CFL_YEARS = [
  { year: '2018-19', row: 'LossCFFromPrev8thYearFromAY', earliest: '2018-04-01', horse: false },
  { year: '2019-20', row: 'LossCFFromPrev7thYearFromAY', earliest: '2019-04-01', horse: false },
  { year: '2020-21', row: 'LossCFFromPrev6thYearFromAY', earliest: '2020-04-01', horse: false },
  { year: '2021-22', row: 'LossCFFromPrev5thYearFromAY', earliest: '2021-04-01', horse: false },
  { year: '2022-23', row: 'LossCFFromPrev4thYearFromAY', earliest: '2022-04-01', horse: true },
  { year: '2023-24', row: 'LossCFFromPrev3rdYearFromAY', earliest: '2023-04-01', horse: true },
  { year: '2024-25', row: 'LossCFFromPrev2ndYearFromAY', earliest: '2024-04-01', horse: true },
  { year: '2025-26', row: 'LossCFFromPrevYrToAY', earliest: '2025-04-01', horse: true },
] as const;
export const yearKinds = (horse: boolean): readonly LossKind[] => (horse ? KINDS : ['hp', 'st', 'lt']);
export const cflYearCell = (row: string, k: LossKind) => cflYearId(row, CFL_COLUMNS[k]);
export const cflYearDate = (row: string) => cflYearId(row, 'DateOfFiling');
export const CFL_EARLIER = CFL_YEARS.flatMap((y) => yearKinds(y.horse).map((k) => cflYearCell(y.row, k)));
export const cflSummary = (row: CflSummaryRow, k: LossKind) => cflSummaryId(row, CFL_COLUMNS[k]);

export const ITR2_CARRY_FORWARD: CarryForwardParams<LossKind> = {
  years: CFL_YEARS.map((y) => y.year),
  columnsOf: (year) => yearKinds(CFL_YEARS.find((y) => y.year === year)?.horse ?? false),
  oldest: { hp: '2018-19', st: '2018-19', lt: '2018-19', horse: '2022-23' },
};

/** Schedule CFL's "Show Details": every year and kind of the schedule. */
export const ITR2_CFL_DETAILS: CflDetailsForm<LossKind> = {
  years: CFL_YEARS.map((y) => ({ year: y.year, row: y.row, kinds: yearKinds(y.horse) })),
  kinds: KINDS,
  column: CFL_COLUMNS,
  oldest: ITR2_CARRY_FORWARD.oldest,
};

/** Sections of filing whose current-year losses the user enters. */
// ITR-2's own: its form also hands the year's losses to the user for returns under 153C (16) and 139(8A) (21).
export const TYPED_CURRENT_LOSS_SECTIONS = [...TYPED_LOSS_SECTIONS, '16', '21'];
