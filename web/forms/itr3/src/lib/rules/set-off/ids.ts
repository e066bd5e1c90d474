// Field ids of ITR-3's Schedules CYLA, BFLA and CFL, the heads they read, and
// ITR-3's parameters of the shared set-off arithmetic.
import type { BroughtForwardStep, CarryForwardParams, CurrentYearParams } from 'orvane-shared/lib/schedules/losses';
import { CFL_YEAR_ROWS } from '../../definition/sections/set-off';
import { FS, REGIME_FIELDS } from '../regime';

export const CYLA = 'ScheduleCYLA';
export const BFLA = 'ScheduleBFLA';
export const CFL = 'ScheduleCFL';
const CG_LOSSES = 'ScheduleCGFor23.CurrYrLosses';
const BP = 'ITR3ScheduleBP';
export const RETURN_SEC = `${FS}ReturnFileSec`;

export const HEADS = [
  'Salary', 'HP', 'BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc', 'STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate',
  'LTCG12_5Per', 'LTCGDTAARate', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA',
] as const;
export type Head = (typeof HEADS)[number];

export const SHORT_TERM: readonly Head[] = ['STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate'];
export const LONG_TERM: readonly Head[] = ['LTCG12_5Per', 'LTCGDTAARate'];
export const CAPITAL_GAINS: readonly Head[] = [...SHORT_TERM, ...LONG_TERM];
const CG_ROW: Partial<Record<Head, string>> = {
  STCG20Per: 'InStcg20Per', STCG30Per: 'InStcg30Per', STCGAppRate: 'InStcgAppRate', STCGDTAARate: 'InStcgDTAARate',
  LTCG12_5Per: 'InLtcg12_5Per', LTCGDTAARate: 'InLtcgDTAARate',
};

/** The fields the heads' results come from (Schedules S, HP, BP, OS, UD). */
export const SOURCES = {
  salary: 'ScheduleS.TotIncUnderHeadSalaries',
  houseProperty: 'ScheduleHP.TotalIncomeChargeableUnHP',
  business: `${BP}.BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C`,
  speculative: `${BP}.BusSetoffCurrYr.SpeculativeInc.IncOfCurYrAfterSetOff`,
  specified: `${BP}.BusSetoffCurrYr.SpecifiedInc.IncOfCurYrAfterSetOff`,
  businessLoss: `${BP}.BusSetoffCurrYr.LossRemainSetOffOnBus`,
  otherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  raceHorses: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  treatyOtherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs',
  deemed44BB: `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44BB`,
  deemed44BBD: `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44BBD`,
  depreciation: 'ITR3ScheduleUD.TotCurYrdepritSetoffInc',
  allowance: 'ITR3ScheduleUD.TotCurYrAllowSetoffInc',
  udRows: 'ITR3ScheduleUD.ScheduleUD',
  speculativeResult: `${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`,
  specifiedResult: `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus`,
};

export const headSource = (h: Head): string => {
  const row = CG_ROW[h];
  if (row) return `${CG_LOSSES}.${row}.CurrYrCapGain`;
  const s = SOURCES;
  return ({
    Salary: s.salary, HP: s.houseProperty, BusProfExclSpecProf: s.business, SpeculativeInc: s.speculative, SpecifiedInc: s.specified,
    OthSrcExclRaceHorse: s.otherSources, OthSrcRaceHorse: s.raceHorses, IncOSDTAA: s.treatyOtherSources,
  } as Record<string, string>)[h];
};

export const CG_SHORT_LEFT = ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);
export const CG_LONG_LEFT = ['LtclSetOff12_5Per', 'LtclSetOffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);

export const HEAD_INPUTS = [...HEADS.map(headSource), SOURCES.businessLoss, ...REGIME_FIELDS];

// --- Schedule CYLA
export const cyla = (h: Head, cell: string) => `${CYLA}.${h}.IncCYLA.${cell}`;
export const CYLA_EDIT = `${CYLA}.EditAutopoulatedDetail`;
export const CYLA_IN = 'IncOfCurYrUnderThatHead';
export const CYLA_OUT = 'IncOfCurYrAfterSetOff';
export const CYLA_HOUSE = 'HPlossCurYrSetoff';
export const CYLA_BUS = 'BusLossSetoff';
export const CYLA_OS = 'OthSrcLossNoRaceHorseSetoff';
export const CYLA_TOTALS = {
  houseLoss: `${CYLA}.TotalCurYr.TotHPlossCurYr`,
  businessLoss: `${CYLA}.TotalCurYr.TotBusLoss`,
  otherSourceLoss: `${CYLA}.TotalCurYr.TotOthSrcLossNoRaceHorse`,
  houseSetOff: `${CYLA}.TotalLossSetOff.TotHPlossCurYrSetoff`,
  businessSetOff: `${CYLA}.TotalLossSetOff.TotBusLossSetoff`,
  otherSourceSetOff: `${CYLA}.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff`,
  houseLeft: `${CYLA}.LossRemAftSetOff.BalHPlossCurYrAftSetoff`,
  businessLeft: `${CYLA}.LossRemAftSetOff.BalBusLossAftSetoff`,
  otherSourceLeft: `${CYLA}.LossRemAftSetOff.BalOthSrcLossNoRaceHorseAftSetoff`,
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
export const HOUSE_LIMIT = 200000;
export const ITR3_CURRENT_YEAR: CurrentYearParams<Head> = {
  otherSourceOrder: ['OthSrcRaceHorse', 'IncOSDTAA', 'Salary', 'HP', ...BUSINESS_ROWS, ...CG_ORDER],
  houseOrder: ['Salary', ...BUSINESS_ROWS, 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER],
  businessOrder: ['HP', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER],
  houseLimit: HOUSE_LIMIT,
};

// --- Schedule BFLA
export const bfla = (h: Head, cell: string) => `${BFLA}.${h}.IncBFLA.${cell}`;
export const BFLA_EDIT = `${BFLA}.EditAutopoulatedDetail`;
export const BFLA_IN = 'IncOfCurYrUndHeadFromCYLA';
export const BFLA_SET = 'BFlossPrevYrUndSameHeadSetoff';
export const BFLA_DEP = 'BFUnabsorbedDeprSetoff';
export const BFLA_ALLOW = 'BFAllUs35Cl4Setoff';
export const BFLA_OUT = 'IncOfCurYrAfterSetOffBFLosses';
export const BFLA_TOTALS = {
  loss: `${BFLA}.TotalBFLossSetOff.TotBFLossSetoff`,
  depreciation: `${BFLA}.TotalBFLossSetOff.TotUnabsorbedDeprSetoff`,
  allowance: `${BFLA}.TotalBFLossSetOff.TotAllUs35cl4Setoff`,
  income: `${BFLA}.IncomeOfCurrYrAftCYLABFLA`,
};
/** Rows with a brought-forward loss cell (column 2), and with the depreciation and allowance cells. */
export const LOSS_HEADS: readonly Head[] = HEADS.filter((h) => !['Salary', 'OthSrcExclRaceHorse', 'IncOSDTAA'].includes(h));
export const POOL_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'Salary');
/** Column 2 cells always computed, also in edit mode. */
export const ALWAYS_COMPUTED: readonly Head[] = ['HP', 'OthSrcRaceHorse'];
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
  { head: 'STCG30Per', kinds: ['st'] },
  { head: 'STCGAppRate', kinds: ['st'] },
  { head: 'STCG20Per', kinds: ['st'] },
  { head: 'LTCG12_5Per', kinds: ['lt', 'st'] },
  { head: 'STCGDTAARate', kinds: ['st'] },
  { head: 'LTCGDTAARate', kinds: ['lt', 'st'] },
];
/** Rows taking unabsorbed depreciation and the 35(4) allowance, in order. */
export const POOL_ORDER: readonly Head[] = [
  'BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc', 'HP', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', ...CG_ORDER,
];

// --- Schedule CFL
export const CFL_CELL: Record<LossKind, string> = {
  hp: 'TotalHPPTILossCF', bus: 'BusLossOthThanSpecLossCF', spec: 'LossFrmSpecBusCF', spfd: 'LossFrmSpecifiedBusCF',
  st: 'TotalSTCGPTILossCF', lt: 'TotalLTCGPTILossCF', horse: 'OthSrcLossRaceHorseCF',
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
export const cflYearId = (row: string, cell: string) => `${CFL}.${row}.CarryFwdLossDetail.${cell}`;
export const CFL_YEARS: readonly CflYear[] = CFL_YEAR_ROWS.map(([row, year, cells]) => ({
  row,
  year,
  earliest: `${year.slice(0, 4)}-04-01`,
  kinds: cells.map((c) => KIND_OF[c]).filter((k): k is LossKind => !!k),
  cells: cells.filter((c) => c !== CFL_CELL.bus).map((c) => cflYearId(row, c)),
}));
export const CFL_EARLIER = CFL_YEARS.flatMap((y) => y.cells);
export type CflSummaryRow = 'TotalOfBFLossesEarlierYrs' | 'AdjTotBFLossInBFLA' | 'CurrentAYloss' | 'TotalLossCFSummary';
export const cflSummary = (row: CflSummaryRow, k: LossKind) => `${CFL}.${row}.LossSummaryDetail.${CFL_CELL[k]}`;

export const ITR3_CARRY_FORWARD: CarryForwardParams<LossKind> = {
  years: CFL_YEARS.map((y) => y.year),
  columnsOf: (year) => CFL_YEARS.find((y) => y.year === year)?.kinds ?? [],
  // The specified-business loss has no oldest year: it never lapses.
  oldest: { hp: '2018-19', bus: '2018-19', st: '2018-19', lt: '2018-19', spec: '2022-23', horse: '2022-23' },
};

/** Sections of filing (139(4), 142(1), 119(2)(b)) whose current-year losses the user enters. */
export const TYPED_CURRENT_LOSS_SECTIONS = ['12', '13', '20'];
