// Field ids of Schedules CYLA, BFLA and CFL, the heads they read, and ITR-2's
// parameters of the shared set-off arithmetic.
import type { BroughtForwardStep, CarryForwardParams, CurrentYearParams } from 'orvane-shared/lib/schedules/losses';

export const CYLA = 'ScheduleCYLA';
export const BFLA = 'ScheduleBFLA';
export const CFL = 'ScheduleCFL';
export const CG_LOSSES = 'ScheduleCGFor23.CurrYrLosses';

export const GEN = {
  optOut: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  returnSec: 'PartA_GEN1.FilingStatus.ReturnFileSec',
};

export const HEADS = [
  'Salary', 'HP', 'STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate', 'LTCG12_5Per', 'LTCGDTAARate',
  'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA',
] as const;
export type Head = (typeof HEADS)[number];

export const SHORT_TERM_HEADS: readonly Head[] = ['STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate'];
export const LONG_TERM_HEADS: readonly Head[] = ['LTCG12_5Per', 'LTCGDTAARate'];
export const CAPITAL_GAIN_HEADS: readonly Head[] = [...SHORT_TERM_HEADS, ...LONG_TERM_HEADS];

/** The Schedule CG Table E row each capital-gain head takes its income from. */
export const CG_ROW: Partial<Record<Head, string>> = {
  STCG20Per: 'InStcg20Per', STCG30Per: 'InStcg30Per', STCGAppRate: 'InStcgAppRate', STCGDTAARate: 'InStcgDTAARate',
  LTCG12_5Per: 'InLtcg12_5Per', LTCGDTAARate: 'InLtcgDTAARate',
};

export const HEAD_SOURCES = {
  salary: 'ScheduleS.TotIncUnderHeadSalaries',
  houseProperty: 'ScheduleHP.TotalIncomeChargeableUnHP',
  otherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  raceHorses: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  treatyOtherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs',
};
export const headSource = (h: Head): string => {
  const row = CG_ROW[h];
  if (row) return `${CG_LOSSES}.${row}.CurrYrCapGain`;
  return {
    Salary: HEAD_SOURCES.salary, HP: HEAD_SOURCES.houseProperty, OthSrcExclRaceHorse: HEAD_SOURCES.otherSources,
    OthSrcRaceHorse: HEAD_SOURCES.raceHorses, IncOSDTAA: HEAD_SOURCES.treatyOtherSources,
  }[h as string]!;
};

/** The current-year losses that Schedule CFL takes from Table E of Schedule CG. */
export const CG_SHORT_LEFT = ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);
export const CG_LONG_LEFT = ['LtclSetOff12_5Per', 'LtclSetOffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);

export const HEAD_INPUTS = [...HEADS.map(headSource), GEN.optOut];

// --- Schedule CYLA
export const cyla = (h: Head, cell: string) => `${CYLA}.${h}.IncCYLA.${cell}`;
export const CYLA_EDIT = `${CYLA}.EditAutopoulatedDetail`;
export const CYLA_TOTALS = {
  houseLoss: `${CYLA}.TotalCurYr.TotHPlossCurYr`,
  otherSourceLoss: `${CYLA}.TotalCurYr.TotOthSrcLossNoRaceHorse`,
  houseSetOff: `${CYLA}.TotalLossSetOff.TotHPlossCurYrSetoff`,
  otherSourceSetOff: `${CYLA}.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff`,
  houseLeft: `${CYLA}.LossRemAftSetOff.BalHPlossCurYrAftSetoff`,
  otherSourceLeft: `${CYLA}.LossRemAftSetOff.BalOthSrcLossNoRaceHorseAftSetoff`,
};
/** Heads with a house-property set-off cell (column 2) and with an other-source one (column 3). */
export const HOUSE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'HP');
export const OTHER_SOURCE_HEADS: readonly Head[] = HEADS.filter((h) => h !== 'OthSrcExclRaceHorse');
export const CYLA_HOUSE = 'HPlossCurYrSetoff';
export const CYLA_OS = 'OthSrcLossNoRaceHorseSetoff';
export const CYLA_TYPED = [...HOUSE_HEADS.map((h) => cyla(h, CYLA_HOUSE)), ...OTHER_SOURCE_HEADS.map((h) => cyla(h, CYLA_OS))];

export const ITR2_CURRENT_YEAR: CurrentYearParams<Head> = {
  otherSourceOrder: ['OthSrcRaceHorse', 'IncOSDTAA', 'Salary', 'HP', 'STCG30Per', 'STCGAppRate', 'STCG20Per', 'LTCG12_5Per', 'STCGDTAARate', 'LTCGDTAARate'],
  houseOrder: ['Salary', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse', 'IncOSDTAA', 'STCG30Per', 'STCGAppRate', 'STCG20Per', 'LTCG12_5Per', 'STCGDTAARate', 'LTCGDTAARate'],
  houseLimit: 200000,
};

// --- Schedule BFLA
export const bfla = (h: Head, cell: string) => `${BFLA}.${h}.IncBFLA.${cell}`;
export const BFLA_EDIT = `${BFLA}.EditAutopoulatedDetail`;
export const BFLA_IN = 'IncOfCurYrUndHeadFromCYLA';
export const BFLA_SET = 'BFlossPrevYrUndSameHeadSetoff';
export const BFLA_OUT = 'IncOfCurYrAfterSetOffBFLosses';
export const BFLA_TOTAL = `${BFLA}.TotalBFLossSetOff.TotBFLossSetoff`;
export const BFLA_INCOME = `${BFLA}.IncomeOfCurrYrAftCYLABFLA`;
/** Heads that take a brought-forward loss (the others carry column 1 over). */
export const SET_OFF_HEADS: readonly Head[] = ['HP', ...CAPITAL_GAIN_HEADS, 'OthSrcRaceHorse'];
/** Heads whose column 2 is always computed, also in edit mode. */
export const ALWAYS_COMPUTED: readonly Head[] = ['HP', 'OthSrcRaceHorse'];
export const BFLA_TYPED = SET_OFF_HEADS.filter((h) => !ALWAYS_COMPUTED.includes(h)).map((h) => bfla(h, BFLA_SET));

export type LossKind = 'hp' | 'st' | 'lt' | 'horse';
export const ITR2_BROUGHT_FORWARD: BroughtForwardStep<Head, LossKind>[] = [
  { head: 'HP', kinds: ['hp'] },
  { head: 'OthSrcRaceHorse', kinds: ['horse'] },
  { head: 'STCG30Per', kinds: ['st'] },
  { head: 'STCGAppRate', kinds: ['st'] },
  { head: 'STCG20Per', kinds: ['st'] },
  { head: 'LTCG12_5Per', kinds: ['lt', 'st'] },
  { head: 'STCGDTAARate', kinds: ['st'] },
  { head: 'LTCGDTAARate', kinds: ['lt', 'st'] },
];

// --- Schedule CFL
export const CFL_COLUMNS: Record<LossKind, string> = {
  hp: 'TotalHPPTILossCF', st: 'TotalSTCGPTILossCF', lt: 'TotalLTCGPTILossCF', horse: 'OthSrcLossRaceHorseCF',
};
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
export const cflYearCell = (row: string, k: LossKind) => `${CFL}.${row}.CarryFwdLossDetail.${CFL_COLUMNS[k]}`;
export const cflYearDate = (row: string) => `${CFL}.${row}.CarryFwdLossDetail.DateOfFiling`;
export const CFL_EARLIER = CFL_YEARS.flatMap((y) => yearKinds(y.horse).map((k) => cflYearCell(y.row, k)));
export const cflSummary = (row: 'TotalOfBFLossesEarlierYrs' | 'AdjTotBFLossInBFLA' | 'CurrentAYloss' | 'TotalLossCFSummary', k: LossKind) =>
  `${CFL}.${row}.LossSummaryDetail.${CFL_COLUMNS[k]}`;

export const ITR2_CARRY_FORWARD: CarryForwardParams<LossKind> = {
  years: CFL_YEARS.map((y) => y.year),
  columnsOf: (year) => yearKinds(CFL_YEARS.find((y) => y.year === year)?.horse ?? false),
  oldest: { hp: '2018-19', st: '2018-19', lt: '2018-19', horse: '2022-23' },
};

/** Sections of filing whose current-year losses the user enters. */
export const TYPED_CURRENT_LOSS_SECTIONS = ['12', '13', '16', '20', '21'];
