// Field ids of Schedules CYLA, BFLA and CFL that both individual returns key
// alike: the tables, the capital-gain heads and the Table E rows they read,
// the set-off cells, the totals and the CFL cells. A form adds its own heads
// (ITR-3's business rows) and its own columns.
import type { BroughtForwardStep } from './brought-forward';

export const CYLA = 'ScheduleCYLA';
export const BFLA = 'ScheduleBFLA';
export const CFL = 'ScheduleCFL';
export const CG_LOSSES = 'ScheduleCGFor23.CurrYrLosses';

export const SHORT_TERM_HEADS = ['STCG20Per', 'STCG30Per', 'STCGAppRate', 'STCGDTAARate'] as const;
export const LONG_TERM_HEADS = ['LTCG12_5Per', 'LTCGDTAARate'] as const;
export type CapitalGainHead = (typeof SHORT_TERM_HEADS)[number] | (typeof LONG_TERM_HEADS)[number];
export const CAPITAL_GAIN_HEADS: readonly CapitalGainHead[] = [...SHORT_TERM_HEADS, ...LONG_TERM_HEADS];

/** The Table E row of Schedule CG each capital-gain head takes its income from. */
export const CG_ROW: Readonly<Record<CapitalGainHead, string>> = {
  STCG20Per: 'InStcg20Per', STCG30Per: 'InStcg30Per', STCGAppRate: 'InStcgAppRate', STCGDTAARate: 'InStcgDTAARate',
  LTCG12_5Per: 'InLtcg12_5Per', LTCGDTAARate: 'InLtcgDTAARate',
};
/** The gain a capital-gain head takes, or undefined for a head of another kind. */
export const capitalGainSource = (h: string): string | undefined => {
  const row = (CG_ROW as Record<string, string>)[h];
  return row ? `${CG_LOSSES}.${row}.CurrYrCapGain` : undefined;
};

/** The heads' sources both returns have (Schedules S, HP and OS). */
export const HEAD_SOURCES = {
  salary: 'ScheduleS.TotIncUnderHeadSalaries',
  houseProperty: 'ScheduleHP.TotalIncomeChargeableUnHP',
  otherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  raceHorses: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  treatyOtherSources: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs',
};
/** The source of each head both returns have. */
export const COMMON_HEAD_SOURCES: Readonly<Record<string, string>> = {
  Salary: HEAD_SOURCES.salary, HP: HEAD_SOURCES.houseProperty, OthSrcExclRaceHorse: HEAD_SOURCES.otherSources,
  OthSrcRaceHorse: HEAD_SOURCES.raceHorses, IncOSDTAA: HEAD_SOURCES.treatyOtherSources,
};

/** The current-year losses Schedule CFL takes from Table E of Schedule CG. */
export const CG_SHORT_LEFT = ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);
export const CG_LONG_LEFT = ['LtclSetOff12_5Per', 'LtclSetOffDTAARate'].map((c) => `${CG_LOSSES}.LossRemainSetOff.${c}`);

// --- Schedule CYLA
export const cyla = (h: string, cell: string) => `${CYLA}.${h}.IncCYLA.${cell}`;
export const CYLA_EDIT = `${CYLA}.EditAutopoulatedDetail`;
export const CYLA_IN = 'IncOfCurYrUnderThatHead';
export const CYLA_OUT = 'IncOfCurYrAfterSetOff';
export const CYLA_HOUSE = 'HPlossCurYrSetoff';
export const CYLA_OS = 'OthSrcLossNoRaceHorseSetoff';
/** The house-property and other-source totals; ITR-3 adds the business loss's. */
export const CYLA_TOTALS = {
  houseLoss: `${CYLA}.TotalCurYr.TotHPlossCurYr`,
  otherSourceLoss: `${CYLA}.TotalCurYr.TotOthSrcLossNoRaceHorse`,
  houseSetOff: `${CYLA}.TotalLossSetOff.TotHPlossCurYrSetoff`,
  otherSourceSetOff: `${CYLA}.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff`,
  houseLeft: `${CYLA}.LossRemAftSetOff.BalHPlossCurYrAftSetoff`,
  otherSourceLeft: `${CYLA}.LossRemAftSetOff.BalOthSrcLossNoRaceHorseAftSetoff`,
};
export const HOUSE_LIMIT = 200000;

// --- Schedule BFLA
export const bfla = (h: string, cell: string) => `${BFLA}.${h}.IncBFLA.${cell}`;
export const BFLA_EDIT = `${BFLA}.EditAutopoulatedDetail`;
export const BFLA_IN = 'IncOfCurYrUndHeadFromCYLA';
export const BFLA_SET = 'BFlossPrevYrUndSameHeadSetoff';
export const BFLA_OUT = 'IncOfCurYrAfterSetOffBFLosses';
export const BFLA_TOTAL = `${BFLA}.TotalBFLossSetOff.TotBFLossSetoff`;
export const BFLA_INCOME = `${BFLA}.IncomeOfCurrYrAftCYLABFLA`;
/** Rows whose column 2 is always computed, also in edit mode. */
export const ALWAYS_COMPUTED = ['HP', 'OthSrcRaceHorse'] as const;

// --- Schedule CFL
export const cflYearId = (row: string, cell: string) => `${CFL}.${row}.CarryFwdLossDetail.${cell}`;
export type CflSummaryRow = 'TotalOfBFLossesEarlierYrs' | 'AdjTotBFLossInBFLA' | 'CurrentAYloss' | 'TotalLossCFSummary';
export const cflSummaryId = (row: CflSummaryRow, cell: string) => `${CFL}.${row}.LossSummaryDetail.${cell}`;
/** Sections of filing (139(4), 142(1), 119(2)(b)) under which the year's own losses are typed, never above the computed ones. */
export const TYPED_LOSS_SECTIONS: readonly string[] = ['12', '13', '20'];
/** The CFL cells of the loss kinds both returns carry. */
export const COMMON_CFL_CELLS = { hp: 'TotalHPPTILossCF', st: 'TotalSTCGPTILossCF', lt: 'TotalLTCGPTILossCF', horse: 'OthSrcLossRaceHorseCF' } as const;

/**
 * The capital-gain heads' turns in Schedule BFLA, after the other heads: short-term losses go to the short-term heads
 * at 30 %, applicable rates and 20 %, then to the 12.5 % head (after its long-term loss), then to short-term gains at
 * treaty rates, then to long-term gains at treaty rates (after their long-term loss).
 */
export const CAPITAL_GAIN_BROUGHT_FORWARD: ReadonlyArray<BroughtForwardStep<CapitalGainHead, 'st' | 'lt'>> = [
  { head: 'STCG30Per', kinds: ['st'] },
  { head: 'STCGAppRate', kinds: ['st'] },
  { head: 'STCG20Per', kinds: ['st'] },
  { head: 'LTCG12_5Per', kinds: ['lt', 'st'] },
  { head: 'STCGDTAARate', kinds: ['st'] },
  { head: 'LTCGDTAARate', kinds: ['lt', 'st'] },
];
