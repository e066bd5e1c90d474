// Field ids of ITR-3's Part B-TI, the schedule totals it gathers, and the
// taxpayer facts its limits and the tax lines take.
import { ti, TI_CG_SOURCE, TI_COMMON_SOURCE, TI_LINE } from 'orvane-shared/lib/tax-lines/part-b-ti';
import { REGIME_READS } from '../regime';

export { ti };
const bfla = (row: string) => `ScheduleBFLA.${row}.IncBFLA.IncOfCurYrAfterSetOffBFLosses`;
const BP = 'ITR3ScheduleBP';
const CFL = 'ScheduleCFL.CurrentAYloss.LossSummaryDetail';

export const LINE = {
  ...TI_LINE,
  bus: ti('ProfBusGain.ProfGainNoSpecBus'),
  spec: ti('ProfBusGain.ProfGainSpecBus'),
  specified: ti('ProfBusGain.ProfGainSpecifiedBus'),
  bus115: ti('ProfBusGain.ProfIncome115BBF'),
  busTotal: ti('ProfBusGain.TotProfBusGain'),
  viaB: ti('DeductionsUndSchVIADtl.PartBchapterVIA'),
  viaC: ti('DeductionsUndSchVIADtl.PartCchapterVIA'),
  via: ti('DeductionsUndSchVIADtl.TotDeductUndSchVIA'),
  sez: ti('DeductionsUnder10Aor10AA'),
} as const;

export const SOURCE = {
  ...TI_COMMON_SOURCE,
  ...TI_CG_SOURCE,
  bus: `${BP}.BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C`,
  spec: `${BP}.BusSetoffCurrYr.SpeculativeInc.IncOfCurYrAfterSetOff`,
  specified: `${BP}.BusSetoffCurrYr.SpecifiedInc.IncOfCurYrAfterSetOff`,
  bus115: ['Us115BBF', 'Us115BBG', 'P115BBH'].map((f) => `${BP}.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls.${f}`),
  currentLoss: ['TotHPlossCurYrSetoff', 'TotOthSrcLossNoRaceHorseSetoff', 'TotBusLossSetoff'].map((f) => `ScheduleCYLA.TotalLossSetOff.${f}`),
  broughtForward: ['TotBFLossSetoff', 'TotUnabsorbedDeprSetoff', 'TotAllUs35cl4Setoff'].map((f) => `ScheduleBFLA.TotalBFLossSetOff.${f}`),
  siTaxable: 'ScheduleSI.ScheduleSI_TE3',
  viaB: ['TotPartBchapterVIA', 'TotPartCAandDchapterVIA'].map((f) => `ScheduleVIA.DeductUndChapVIA.${f}`),
  viaC: 'ScheduleVIA.DeductUndChapVIA.TotPartCchapterVIA',
  /** The incomes after set-off that Parts B, CA and D of Chapter VI-A may take from. */
  viaRoom: ['Salary', 'HP', 'BusProfExclSpecProf', 'SpeculativeInc', 'STCGAppRate', 'SpecifiedInc', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse'].map(bfla),
  businessAfterSetOff: bfla('BusProfExclSpecProf'),
  deemedProfits: ['Section44AD', 'Section44ADA', 'Section44AE'].map((f) => `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.${f}`),
  sez: 'Schedule10AA.DeductSEZ.DedUs10Detail.TotalDedUs10Sub',
  lossCarried: ['TotalLTCGPTILossCF', 'OthSrcLossRaceHorseCF', 'TotalHPPTILossCF', 'TotalSTCGPTILossCF', 'BusLossOthThanSpecLossCF', 'LossFrmSpecBusCF', 'LossFrmSpecifiedBusCF'].map((f) => `${CFL}.${f}`),
} as const;

export const TAXPAYER = {
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
} as const;
export const TAXPAYER_READS: readonly string[] = [...Object.values(TAXPAYER), ...REGIME_READS];
