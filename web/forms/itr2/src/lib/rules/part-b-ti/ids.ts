// Field ids of ITR-2's own Part B-TI lines and the schedule totals they take.
import { ti } from 'orvane-shared/lib/tax-lines/part-b-ti';

export { ti };
export const TI = 'PartB_TI';

export const SOURCES = {
  cylaHouse: 'ScheduleCYLA.TotalLossSetOff.TotHPlossCurYrSetoff',
  cylaOther: 'ScheduleCYLA.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff',
  bfla: 'ScheduleBFLA.TotalBFLossSetOff.TotBFLossSetoff',
  siTaxable: 'ScheduleSI.ScheduleSI_TE1',
  viaAllowed: 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions',
} as const;

const CFL = 'ScheduleCFL.CurrentAYloss.LossSummaryDetail';
export const CFL_PARTS = ['TotalLTCGPTILossCF', 'OthSrcLossRaceHorseCF', 'TotalHPPTILossCF', 'TotalSTCGPTILossCF'].map((f) => `${CFL}.${f}`);

export const TAXPAYER = {
  regime: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
} as const;
