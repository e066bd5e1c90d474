// Field ids of Part B-TI and the figures it brings together from the schedules.
export const TI = 'PartB_TI';
export const ti = (name: string) => `${TI}.${name}`;

const CY = 'ScheduleCGFor23.CurrYrLosses';
export const cgGain = (row: string) => `${CY}.${row}.CurrYrCapGain`;

export const SOURCES = {
  salaries: 'ScheduleS.TotIncUnderHeadSalaries',
  houseProperty: 'ScheduleHP.TotalIncomeChargeableUnHP',
  vda: 'ScheduleCGFor23.IncmFromVDATrnsf',
  osBalance: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  osSpecial: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargeableSpecialRates',
  osHorse: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  cylaHouse: 'ScheduleCYLA.TotalLossSetOff.TotHPlossCurYrSetoff',
  cylaOther: 'ScheduleCYLA.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff',
  bfla: 'ScheduleBFLA.TotalBFLossSetOff.TotBFLossSetoff',
  siIncome: 'ScheduleSI.TotSplRateInc',
  siTaxable: 'ScheduleSI.ScheduleSI_TE1',
  viaAllowed: 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions',
  netAgri: 'ScheduleEI.NetAgriIncOrOthrIncRule7',
  amtDeemed: 'ScheduleAMT.AdjustedUnderSec115JC',
} as const;

const CFL = 'ScheduleCFL.CurrentAYloss.LossSummaryDetail';
export const CFL_PARTS = ['TotalLTCGPTILossCF', 'OthSrcLossRaceHorseCF', 'TotalHPPTILossCF', 'TotalSTCGPTILossCF'].map((f) => `${CFL}.${f}`);

export const TAXPAYER = {
  regime: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
} as const;
