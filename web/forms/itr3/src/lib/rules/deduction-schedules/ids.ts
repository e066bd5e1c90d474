// Field ids of ITR-3's deduction schedules 80C, 80D, 80DD, 80U, 80E, 80EE, 80EEA and 80EEB,
// and the taxpayer's facts that open them.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, FS } from '../regime';
import { LOAN_SCHEDULE_IDS } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { isHuf, isIndividual } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

export type Reader = ReturnType<typeof readers>;

export const GEN = {
  status: 'PartA_GEN1.PersonalInfo.Status',
  pan: 'PartA_GEN1.PersonalInfo.PAN',
  aadhaar: 'PartA_GEN1.PersonalInfo.AadhaarCardNo',
  residence: `${FS}ResidentialStatus`,
  gti: 'PartB_TI.GrossTotalIncome',
} as const;

export const C80 = { schedule: 'Schedule80C', rows: 'Schedule80C.Schedule80CDtls', total: 'Schedule80C.TotalAmt' } as const;

export const H80 = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
export const h80 = (f: string) => `${H80}.${f}`;
export const SELF_FLAG = h80('SeniorCitizenFlag');
export const PARENTS_FLAG = h80('ParentsSeniorCitizenFlag');

/**
 * The four blocks of 80D: the flag that decides them, the answer that is theirs (both
 * blocks of a side apply while its flag is unanswered), the insurer table, and the
 * premium, the typed amounts and the total of the block.
 */
export const BLOCKS = [
  { label: '1a', flag: 'SeniorCitizenFlag', senior: false, table: 'Sec80DSelfFamHIDtls', premium: 'HealthInsPremSlfFam', typed: ['PrevHlthChckUpSlfFam'], total: 'SelfAndFamily' },
  { label: '1b', flag: 'SeniorCitizenFlag', senior: true, table: 'Sec80DSelfFamSrCtznHIDtls', premium: 'HlthInsPremSlfFamSrCtzn', typed: ['PrevHlthChckUpSlfFamSrCtzn', 'MedicalExpSlfFamSrCtzn'], total: 'SelfAndFamilySeniorCitizen' },
  { label: '2a', flag: 'ParentsSeniorCitizenFlag', senior: false, table: 'Sec80DParentsHIDtls', premium: 'HlthInsPremParents', typed: ['PrevHlthChckUpParents'], total: 'Parents' },
  { label: '2b', flag: 'ParentsSeniorCitizenFlag', senior: true, table: 'Sec80DParentsSrCtznHIDtls', premium: 'HlthInsPremParentsSrCtzn', typed: ['PrevHlthChckUpParentsSrCtzn', 'MedicalExpParentsSrCtzn'], total: 'ParentsSeniorCitizen' },
] as const;
export type Block = (typeof BLOCKS)[number];
export const insurerRows = (b: Block) => h80(`${b.table}.Sch80DInsDtls`);
export const CHECK_UPS = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map(h80);
export const ELIGIBLE_80D = h80('EligibleAmountOfDedn');

export { DISABILITY, type DisabilitySchedule } from 'orvane-shared/lib/schedules/deductions/disability-block';

/** The loan schedules: rows, interest cell and total. */
export const LOANS = LOAN_SCHEDULE_IDS;
export type LoanKey = keyof typeof LOANS;
export const LOAN_KEYS = Object.keys(LOANS) as LoanKey[];
export const STAMP_VALUE = 'Schedule80EEA.PropStmpDtyVal';
export const HOUSE = {
  properties: 'ScheduleHP.PropertyDetails',
  interest: 'Rentdetails.IntOnBorwCap',
  total24b: 'Rentdetails.Section24B.TotalInterestUs24B',
  loans: 'Rentdetails.Section24B.Section24BDtls',
} as const;

/** The taxpayer as these schedules read it; the two regime tests are separate. */
export interface Facts {
  newRegime: boolean;
  oldChosen: boolean;
  individual: boolean;
  huf: boolean;
  residence: string;
}

export const factsOf = (r: Reader): Facts => ({
  newRegime: isTaxedInNew(REGIME, r),
  oldChosen: isTaxedInOld(REGIME, r),
  individual: isIndividual(TAXPAYER, r),
  huf: isHuf(TAXPAYER, r),
  residence: r.s(GEN.residence),
});
