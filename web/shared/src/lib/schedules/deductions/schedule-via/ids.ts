// Field ids of Schedule VI-A as the schema-keyed returns lay it out (the claimed and the
// allowed column, the PRAN list, the feeder schedules' totals) and the salary facts its
// limits read. A form adds its own sections, parts and facts.
import type { readers } from '../../../form-kit/check-kit';
import { residentCode, seniorByDob } from '../../../return-facts/taxpayer';

export type Reader = ReturnType<typeof readers>;

export const VIA = 'ScheduleVIA';
export const CLAIMED = `${VIA}.UsrDeductUndChapVIA`;
export const ALLOWED = `${VIA}.DeductUndChapVIA`;
export const claimedId = (key: string) => `${CLAIMED}.${key}`;
export const allowedId = (key: string) => `${ALLOWED}.${key}`;
export const groupId = (g: string) => `${VIA}.ScheduleVIA_${g}`;

/** A section's return key under its name in the shared arithmetic. */
export interface SectionKey<S extends string = string> {
  key: string;
  section: S;
}

/** The claimed and allowed ids of a form's sections, by the section's name. */
export function sectionIds<S extends string>(sections: readonly SectionKey<S>[]) {
  const bySection = new Map<string, SectionKey<S>>(sections.map((s) => [s.section, s]));
  return {
    claimedOf: (s: S) => claimedId(bySection.get(s)!.key),
    allowedOf: (s: S) => allowedId(bySection.get(s)!.key),
  };
}

export const PRAN = `${CLAIMED}.PRANDtls`;
export const PRAN_NUM = `${PRAN}.PRANNum`;
export const PENSION_80CCC = `${CLAIMED}.PensionContribution80CCC`;
export const DDB = { type: claimedId('Section80DDBUsrType'), disease: claimedId('NameOfSpecDisease80DDB') } as const;
export const ACK = { gg: claimedId('Form10BAAckNum'), qqb: claimedId('Form10CCDAckNum'), rrb: claimedId('Form10CCEAckNum') } as const;

/** The incomes the limits read. */
export const VIA_INCOME = {
  gti: 'PartB_TI.GrossTotalIncome',
  special: 'PartB_TI.IncChargeTaxSplRate111A112',
  employers: 'ScheduleS.Salaries',
  allowances: 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls',
  savings: 'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank',
  deposits: 'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmTermDeposit',
  otherIncome: 'ScheduleOS.IncOthThanOwnRaceHorse.AnyOtherIncome',
} as const;

/** Where the claims that are not typed come from: the feeder schedules' totals. */
export const VIA_SOURCES = {
  c: 'Schedule80C.TotalAmt',
  d: 'Schedule80D.Sec80DSelfFamSrCtznHealth.EligibleAmountOfDedn',
  dd: 'Schedule80DD.DeductionAmount',
  ddNature: 'Schedule80DD.NatureOfDisability',
  u: 'Schedule80U.DeductionAmount',
  e: 'Schedule80E.TotalInterest80E',
  ee: 'Schedule80EE.TotalInterest80EE',
  eea: 'Schedule80EEA.TotalInterest80EEA',
  eeb: 'Schedule80EEB.TotalInterest80EEB',
  g: 'Schedule80G.TotalEligibleDonationsUs80G',
  gga: 'Schedule80GGA.TotalDonationsUs80GGA',
  ggaEligible: 'Schedule80GGA.TotalEligibleDonationAmt80GGA',
  ggc: 'Schedule80GGC.TotalDonationsUs80GGC',
  ggcEligible: 'Schedule80GGC.TotalEligibleDonationAmt80GGC',
  ddbType: 'ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType',
} as const;

/** Relative to an employer row. */
export const SALARY_ROWS = 'Salarys.NatureOfSalary.OthersIncDtls';
/** An employer's salary under 17(1) as one figure, relative to its row. */
export const SALARY_FIGURE = 'Salarys.Salary';
/** The salary nature of the Agniveer fund's contribution. */
export const FUND_NATURE = '17';
export const BASIC_DA_NATURES = ['1', '2'];
export const HRA_ALLOWANCE = '10(13A)';
/** Resident, ordinarily or not, by the residential status. */
export const isResident = (f: { residence: string }): boolean => residentCode(f.residence);
/** A senior citizen in the year by a date of birth entered. */
export const isSenior = (f: { dob: string }): boolean => seniorByDob(f.dob);
/** The belated return's section code (139(4)), as the filing status holds it. */
export { BELATED_SECTION } from '../../general/filing-status-rules';
