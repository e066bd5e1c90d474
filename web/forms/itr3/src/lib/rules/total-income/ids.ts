// Field ids of ITR-3's Part B-TI, the schedule totals it gathers, and the
// taxpayer facts its limits and the tax lines take.
import { TAXED_REGIME_FIELDS } from '../regime';

export const ti = (name: string) => `PartB_TI.${name}`;
const bfla = (row: string) => `ScheduleBFLA.${row}.IncBFLA.IncOfCurYrAfterSetOffBFLosses`;
const BP = 'ITR3ScheduleBP';
const CFL = 'ScheduleCFL.CurrentAYloss.LossSummaryDetail';

export const LINE = {
  salaries: ti('Salaries'),
  hp: ti('IncomeFromHP'),
  bus: ti('ProfBusGain.ProfGainNoSpecBus'),
  spec: ti('ProfBusGain.ProfGainSpecBus'),
  specified: ti('ProfBusGain.ProfGainSpecifiedBus'),
  bus115: ti('ProfBusGain.ProfIncome115BBF'),
  busTotal: ti('ProfBusGain.TotProfBusGain'),
  st20: ti('CapGain.ShortTerm.ShortTerm20Per'),
  st30: ti('CapGain.ShortTerm.ShortTerm30Per'),
  stApp: ti('CapGain.ShortTerm.ShortTermAppRate'),
  stDtaa: ti('CapGain.ShortTerm.ShortTermSplRateDTAA'),
  stTotal: ti('CapGain.ShortTerm.TotalShortTerm'),
  lt12: ti('CapGain.LongTerm.LongTerm12_5Per'),
  ltDtaa: ti('CapGain.LongTerm.LongTermSplRateDTAA'),
  ltTotal: ti('CapGain.LongTerm.TotalLongTerm'),
  stlt: ti('CapGain.ShortTermLongTermTotal'),
  vda: ti('CapGain.CapGains30Per115BBH'),
  cg: ti('CapGain.TotalCapGains'),
  osNormal: ti('IncFromOS.OtherSrcThanOwnRaceHorse'),
  osSpecial: ti('IncFromOS.IncChargblSplRate'),
  osHorse: ti('IncFromOS.FromOwnRaceHorse'),
  os: ti('IncFromOS.TotIncFromOS'),
  headTotal: ti('TotalTI'),
  currentLoss: ti('CurrentYearLoss'),
  afterCurrent: ti('BalanceAfterSetoffLosses'),
  broughtForward: ti('BroughtFwdLossesSetoff'),
  gti: ti('GrossTotalIncome'),
  specialInGti: ti('IncChargeTaxSplRate111A112'),
  viaB: ti('DeductionsUndSchVIADtl.PartBchapterVIA'),
  viaC: ti('DeductionsUndSchVIADtl.PartCchapterVIA'),
  via: ti('DeductionsUndSchVIADtl.TotDeductUndSchVIA'),
  sez: ti('DeductionsUnder10Aor10AA'),
  total: ti('TotalIncome'),
  special: ti('IncChargeableTaxSplRates'),
  agri: ti('NetAgricultureIncomeOrOtherIncomeForRate'),
  aggregate: ti('AggregateIncome'),
  lossCarried: ti('LossesOfCurrentYearCarriedFwd'),
  deemed: ti('DeemedIncomeUs115JC'),
} as const;

const CG_ROW = (row: string) => `ScheduleCGFor23.CurrYrLosses.${row}.CurrYrCapGain`;

export const SOURCE = {
  salaries: 'ScheduleS.TotIncUnderHeadSalaries',
  hp: 'ScheduleHP.TotalIncomeChargeableUnHP',
  bus: `${BP}.BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C`,
  spec: `${BP}.BusSetoffCurrYr.SpeculativeInc.IncOfCurYrAfterSetOff`,
  specified: `${BP}.BusSetoffCurrYr.SpecifiedInc.IncOfCurYrAfterSetOff`,
  bus115: ['Us115BBF', 'Us115BBG', 'P115BBH'].map((f) => `${BP}.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls.${f}`),
  st20: CG_ROW('InStcg20Per'),
  st30: CG_ROW('InStcg30Per'),
  stApp: CG_ROW('InStcgAppRate'),
  stDtaa: CG_ROW('InStcgDTAARate'),
  lt12: CG_ROW('InLtcg12_5Per'),
  ltDtaa: CG_ROW('InLtcgDTAARate'),
  vda: 'ScheduleCGFor23.IncmFromVDATrnsf',
  osNormal: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  osSpecial: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargeableSpecialRates',
  osHorse: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  currentLoss: ['TotHPlossCurYrSetoff', 'TotOthSrcLossNoRaceHorseSetoff', 'TotBusLossSetoff'].map((f) => `ScheduleCYLA.TotalLossSetOff.${f}`),
  broughtForward: ['TotBFLossSetoff', 'TotUnabsorbedDeprSetoff', 'TotAllUs35cl4Setoff'].map((f) => `ScheduleBFLA.TotalBFLossSetOff.${f}`),
  siIncome: 'ScheduleSI.TotSplRateInc',
  siTaxable: 'ScheduleSI.ScheduleSI_TE3',
  viaB: ['TotPartBchapterVIA', 'TotPartCAandDchapterVIA'].map((f) => `ScheduleVIA.DeductUndChapVIA.${f}`),
  viaC: 'ScheduleVIA.DeductUndChapVIA.TotPartCchapterVIA',
  /** The incomes after set-off that Parts B, CA and D of Chapter VI-A may take from. */
  viaRoom: ['Salary', 'HP', 'BusProfExclSpecProf', 'SpeculativeInc', 'STCGAppRate', 'SpecifiedInc', 'OthSrcExclRaceHorse', 'OthSrcRaceHorse'].map(bfla),
  businessAfterSetOff: bfla('BusProfExclSpecProf'),
  deemedProfits: ['Section44AD', 'Section44ADA', 'Section44AE'].map((f) => `${BP}.BusinessIncOthThanSpec.DeemedProfitBusUs.${f}`),
  sez: 'Schedule10AA.DeductSEZ.DedUs10Detail.TotalDedUs10Sub',
  netAgri: 'ScheduleEI.NetAgriIncOrOthrIncRule7',
  lossCarried: ['TotalLTCGPTILossCF', 'OthSrcLossRaceHorseCF', 'TotalHPPTILossCF', 'TotalSTCGPTILossCF', 'BusLossOthThanSpecLossCF', 'LossFrmSpecBusCF', 'LossFrmSpecifiedBusCF'].map((f) => `${CFL}.${f}`),
  deemed: 'ScheduleAMT.AdjustedUnderSec115JC',
} as const;

export const TAXPAYER = {
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
} as const;
export const TAXPAYER_READS: readonly string[] = [...Object.values(TAXPAYER), ...TAXED_REGIME_FIELDS];
