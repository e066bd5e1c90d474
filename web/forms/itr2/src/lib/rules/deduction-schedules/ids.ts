// Field ids of the deduction schedules 80C to 80EEB.
import { GEN, type Reader } from '../schedule-via/ids';
import { LOAN_SCHEDULE_IDS } from 'orvane-shared/lib/schedules/deductions/loan-rules';

export { GEN };
export type { Reader };

export const C80 = { total: 'Schedule80C.TotalAmt', rows: 'Schedule80C.Schedule80CDtls' } as const;

export const H80 = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
export const h80 = (f: string) => `${H80}.${f}`;
/** The four insurer tables: their place on the form, the premium field they fill, the flag and its answer that open them. */
export const INSURANCE_TABLES = [
  { key: 'Sec80DSelfFamHIDtls', label: '1a', premium: 'HealthInsPremSlfFam', flag: 'SeniorCitizenFlag', opensOn: 'N' },
  { key: 'Sec80DSelfFamSrCtznHIDtls', label: '1b', premium: 'HlthInsPremSlfFamSrCtzn', flag: 'SeniorCitizenFlag', opensOn: 'Y' },
  { key: 'Sec80DParentsHIDtls', label: '2a', premium: 'HlthInsPremParents', flag: 'ParentsSeniorCitizenFlag', opensOn: 'N' },
  { key: 'Sec80DParentsSrCtznHIDtls', label: '2b', premium: 'HlthInsPremParentsSrCtzn', flag: 'ParentsSeniorCitizenFlag', opensOn: 'Y' },
] as const;
export const insurerRows = (key: string) => h80(`${key}.Sch80DInsDtls`);
/** The typed amounts of each side of 80D, and the side's total. */
export const SIDES = [
  { flag: 'SeniorCitizenFlag', senior: false, typed: ['PrevHlthChckUpSlfFam'], premium: 'HealthInsPremSlfFam', total: 'SelfAndFamily' },
  { flag: 'SeniorCitizenFlag', senior: true, typed: ['PrevHlthChckUpSlfFamSrCtzn', 'MedicalExpSlfFamSrCtzn'], premium: 'HlthInsPremSlfFamSrCtzn', total: 'SelfAndFamilySeniorCitizen' },
  { flag: 'ParentsSeniorCitizenFlag', senior: false, typed: ['PrevHlthChckUpParents'], premium: 'HlthInsPremParents', total: 'Parents' },
  { flag: 'ParentsSeniorCitizenFlag', senior: true, typed: ['PrevHlthChckUpParentsSrCtzn', 'MedicalExpParentsSrCtzn'], premium: 'HlthInsPremParentsSrCtzn', total: 'ParentsSeniorCitizen' },
] as const;
export const CHECK_UPS = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map(h80);

export { DISABILITY, type DisabilitySchedule } from 'orvane-shared/lib/schedules/deductions/disability-block';

/** The loan schedules: rows, interest cell and total. */
export const LOANS = LOAN_SCHEDULE_IDS;
export type LoanKey = keyof typeof LOANS;
export const STAMP_VALUE = 'Schedule80EEA.PropStmpDtyVal';

export const HOUSE = { properties: 'ScheduleHP.PropertyDetails', interest: 'Rentdetails.IntOnBorwCap', loans: 'Rentdetails.Section24B.Section24BDtls', total24b: 'Rentdetails.Section24B.TotalInterestUs24B' } as const;
