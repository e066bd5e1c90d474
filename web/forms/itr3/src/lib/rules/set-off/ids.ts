// Field ids of ITR-3's Schedules CYLA, BFLA and CFL, the heads they read, and
// ITR-3's parameters of the shared set-off arithmetic.
import type { CflDetailsForm } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import type { BroughtForwardStep, CarryForwardParams, CurrentYearParams } from 'orvane-shared/lib/schedules/losses';
import { CFL_YEAR_ROWS } from '../../definition/sections/cfl-years';
import { FS, REGIME_READS } from '../regime';
import {
  ALWAYS_COMPUTED as ALWAYS, CAPITAL_GAIN_BROUGHT_FORWARD, BFLA, BFLA_SET, CFL, COMMON_CFL_CELLS, COMMON_HEAD_SOURCES, CYLA, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS as COMMON_CYLA_TOTALS,
  BFLA_INCOME, BFLA_TOTAL, HEAD_SOURCES, HOUSE_LIMIT, LONG_TERM_HEADS, SHORT_TERM_HEADS, TYPED_LOSS_SECTIONS, bfla, capitalGainSource, cflSummaryId, cflYearId, cyla, type CflSummaryRow,
} from 'orvane-shared/lib/schedules/losses/ids';

export {
  BFLA, BFLA_EDIT, BFLA_IN, BFLA_OUT, BFLA_SET, CFL, CG_LONG_LEFT, CG_SHORT_LEFT, CYLA, CYLA_EDIT, CYLA_HOUSE, CYLA_IN, CYLA_OS, CYLA_OUT,
  HOUSE_LIMIT, bfla, cflYearId, cyla, type CflSummaryRow,
} from 'orvane-shared/lib/schedules/losses/ids';

const BP = 'ITR3ScheduleBP';
export const RETURN_SEC = `${FS}ReturnFileSec`;

export const HEADS = [
  'Salary', 'HP', 'BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc', 'STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate',
  'LTCG12_5Per', 'LTCGDTAARate', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA',
] as const;
export type Head = (typeof HEADS)[number];

export const SHORT_TERM: readonly Head[] = SHORT_TERM_HEADS;
export const LONG_TERM: readonly Head[] = LONG_TERM_HEADS;
export const CAPITAL_GAINS: readonly Head[] = [...SHORT_TERM, ...LONG_TERM];

/** The fields the heads' results come from (Schedules S, HP, BP, OS, UD). */
export const SOURCES = {
  ...HEAD_SOURCES,
  business: `${BP}.BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C`,
  speculative: `${BP}.BusSetoffCurrYr.SpeculativeInc.IncOfCurYrAfterSetOff`,
  specified: `${BP}.BusSetoffCurrYr.SpecifiedInc.IncOfCurYrAfterSetOff`,
  businessLoss: `${BP}.BusSetoffCurrYr.LossRemainSetOffOnBus`,
  deemed44BB: `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44BB`,
  deemed44BBD: `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44BBD`,
  depreciation: 'ITR3ScheduleUD.TotCurYrdepritSetoffInc',
  allowance: 'ITR3ScheduleUD.TotCurYrAllowSetoffInc',
  udRows: 'ITR3ScheduleUD.ScheduleUD',
  speculativeResult: `${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`,
  specifiedResult: `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus`,
};

export const headSource = (h: Head): string =>
  capitalGainSource(h) ?? ({ ...COMMON_HEAD_SOURCES, BusProfExclSpecProf: SOURCES.business, SpeculativeInc: SOURCES.speculative, SpecifiedInc: SOURCES.specified } as Record<string, string>)[h];

export const HEAD_INPUTS = [...HEADS.map(headSource), SOURCES.businessLoss, ...REGIME_READS];

// --- Schedule CYLA
export const CYLA_BUS = 'BusLossSetoff';
export const CYLA_TOTALS = {
  ...COMMON_CYLA_TOTALS,
  businessLoss: `${CYLA}.TotalCurYr.TotBusLoss`,
  businessSetOff: `${CYLA}.TotalLossSetOff.TotBusLossSetoff`,
  businessLeft: `${CYLA}.LossRemAftSetOff.BalBusLossAftSetoff`,
};
const BUSINESS_ROWS: readonly Head[] = ['BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc'];
/** The rows with each set-off cell. */
export const HOUSE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'HP');
export const BUSINESS_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'Salary' && !BUSINESS_ROWS.includes(h));
export const OTHER_SOURCE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'OthSrcExclRaceHorse');
/** Rows ii to xii: their other-sources cells wait for rows xiv and xv to absorb the loss first. */
export const OS_CHECKED_HEADS: readonly Head[] = HEADS.slice(0, 11);
export const CYLA_TYPED = [
  ...HOUSE_HEADS.map((h) => cyla(h, CYLA_HOUSE)), ...BUSINESS_HEADS.map((h) => cyla(h, CYLA_BUS)), ...OTHER_SOURCE_HEADS.map((h) => cyla(h, CYLA_OS)),
];

const CG_ORDER: readonly Head[] = ['STCG30Per', 'STCGAppRate', 'STCG20Per', 'LTCG12_5Per', 'STCGDTAARate', 'LTCGDTAARate'];
export const ITR3_CURRENT_YEAR: CurrentYearParams<Head> = {
  otherSourceOrder: ['OthSrcRaceHorse', 'IncOSDTAA', 'Salary', 'HP', ...BUSINESS_ROWS, ...CG_ORDER],
  houseOrder: ['Salary', ...BUSINESS_ROWS, 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER],
  businessOrder: ['HP', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER],
  houseLimit: HOUSE_LIMIT,
};

// --- Schedule BFLA
export const BFLA_DEP = 'BFUnabsorbedDeprSetoff';
export const BFLA_ALLOW = 'BFAllUs35Cl4Setoff';
export const BFLA_TOTALS = {
  loss: BFLA_TOTAL,
  depreciation: `${BFLA}.TotalBFLossSetOff.TotUnabsorbedDeprSetoff`,
  allowance: `${BFLA}.TotalBFLossSetOff.TotAllUs35cl4Setoff`,
  income: BFLA_INCOME,
};
/** Rows with a brought-forward loss cell (column 2), and with the depreciation and allowance cells. */
export const LOSS_HEADS: readonly Head[] = HEADS.filter((h) => !['Salary', 'OthSrcExclRaceHorse', 'IncOSDTAA'].includes(h));
export const POOL_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'Salary');
/** Column 2 cells always computed, also in edit mode. */
export const ALWAYS_COMPUTED: readonly Head[] = ALWAYS;
export const BFLA_TYPED = [
  ...LOSS_HEADS.filter((h) => !ALWAYS_COMPUTED.includes(h)).map((h) => bfla(h, BFLA_SET)),
  ...POOL_HEADS.flatMap((h) => [bfla(h, BFLA_DEP), bfla(h, BFLA_ALLOW)]),
];

export type LossKind = 'hp' | 'bus' | 'spec' | 'spfd' | 'st' | 'lt' | 'horse';
export const KINDS: readonly LossKind[] = ['hp', 'bus', 'spec', 'spfd', 'st', 'lt', 'horse'];
/** Brought-forward losses by row; the business row's deemed profits are set in the view. */
export const ITR3_BROUGHT_FORWARD: BroughtForwardStep<Head, LossKind>[] = [
  { head: 'HP', kinds: ['hp'] },
  { head: 'BusProfExclSpecProf', kinds: ['bus'] },
  { head: 'SpeculativeInc', kinds: ['spec', 'bus'] },
  { head: 'SpecifiedInc', kinds: ['spfd', 'bus'] },
  { head: 'OthSrcRaceHorse', kinds: ['horse'] },
  ...CAPITAL_GAIN_BROUGHT_FORWARD,
];
/** Rows taking unabsorbed depreciation and the 35(4) allowance, in order. */
export const POOL_ORDER: readonly Head[] = [
  'BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc', 'HP', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER,
];

// --- Schedule CFL
export const CFL_CELL: Record<LossKind, string> = {
  ...COMMON_CFL_CELLS, bus: 'BusLossOthThanSpecLossCF', spec: 'LossFrmSpecBusCF', spfd: 'LossFrmSpecifiedBusCF',
};
export const CFL_BUS_GROSS = 'BrtFwdBusLoss';
export const CFL_BUS_ADJUSTED = 'AdjustAccTax115BACAmt';
const KIND_OF: Record<string, LossKind> = Object.fromEntries(Object.entries(CFL_CELL).map(([k, c]) => [c, k as LossKind]));

export interface CflYear {
  row: string;
  year: string;
  /** The first day a return for the year could be filed. */
  earliest: string;
  kinds: readonly LossKind[];
  /** The typed cells of the row (5c is computed). */
  cells: readonly string[];
}
export const CFL_YEARS: readonly CflYear[] = CFL_YEAR_ROWS.map(([row, year, cells]) => ({
  row,
  year,
  earliest: `${year.slice(0, 4)}-04-01`,
  kinds: cells.map((c) => KIND_OF[c]).filter((k): k is LossKind => !!k),
  cells: cells.filter((c) => c !== CFL_CELL.bus).map((c) => cflYearId(row, c)),
}));
export const CFL_EARLIER = CFL_YEARS.flatMap((y) => y.cells);
export const cflSummary = (row: CflSummaryRow, k: LossKind) => cflSummaryId(row, CFL_CELL[k]);

export const ITR3_CARRY_FORWARD: CarryForwardParams<LossKind> = {
  years: CFL_YEARS.map((y) => y.year),
  columnsOf: (year) => CFL_YEARS.find((y) => y.year === year)?.kinds ?? [],
  // The specified-business loss has no oldest year: it never lapses.
  oldest: { hp: '2018-19', bus: '2018-19', st: '2018-19', lt: '2018-19', spec: '2022-23', horse: '2022-23' },
};

/** Schedule CFL's "Show Details": ITR-3's printed panel has no speculative-loss cell for the year's own row. */
export const ITR3_CFL_DETAILS: CflDetailsForm<LossKind> = {
  years: CFL_YEARS,
  kinds: KINDS,
  column: CFL_CELL,
  oldest: ITR3_CARRY_FORWARD.oldest,
  currentKinds: KINDS.filter((k) => k !== 'spec'),
};

/** Sections of filing whose current-year losses the user enters. */
export const TYPED_CURRENT_LOSS_SECTIONS = TYPED_LOSS_SECTIONS;
