// What the Chapter VI-A item checks read, the acknowledgement that the type of disability clears among them.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_READS } from './regime';
import { ID } from './personal-information.ids';
import { B3 } from './house-property.ids';
import { itemOf, VIA, VIA_IDS } from './deductions.ids';
import { SALARY_BASE_IDS } from './deductions.reads';
import { CHECK_UPS, DD, DDB, H80D, loanRows, PRAN_ROWS, U } from './deduction-checks.ids';
import { DISABILITY_READS } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-checks';

const pension = [itemOf('80CCD1').claimed, itemOf('80CCD1B').claimed];
const checks: Record<string, readonly string[]> = {
  [PRAN_ROWS + '.PRANNum']: pension,
  [VIA_IDS.pran]: [...pension, PRAN_ROWS, PRAN_ROWS + '.PRANNum'],
  [itemOf('80CCD2').claimed]: [ID.employerCategory, ...REGIME_READS, ...Object.values(SALARY_BASE_IDS)],
  [H80D + 'SeniorCitizenFlag']: [ID.dob],
  [H80D + 'ParentsSeniorCitizenFlag']: [H80D + 'SeniorCitizenFlag'],
  ...Object.fromEntries(CHECK_UPS.map((c) => [c, CHECK_UPS.filter((o) => o !== c)])),
  [DD + 'Form10IAAckNum']: [U + 'Form10IAAckNum', DD + 'TypeOfDisability'],
  [U + 'Form10IAAckNum']: [DD + 'Form10IAAckNum', U + 'TypeOfDisability'],
  ...DISABILITY_READS.checks,
  [DD + 'DependentPan']: [ID.pan, DD + 'DependentAadhaar'],
  [DD + 'DependentAadhaar']: ['Personal_Information.Profile.AadhaarCardNo', DD + 'DependentPan'],
  [DDB + 'Section80DDBUsrType']: [DDB + 'NameOfSpecDisease80DDB', itemOf('80DDB').claimed],
  [VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: [loanRows('80EEA')],
};
for (const [own, other] of [['80EE', '80EEA'], ['80EEA', '80EE']] as const) {
  checks[`${VIA}Sec${own}.Schedule${own}.TotalInterest${own}`] = [B3.rows, B3.interest, B3.interestTotal, B3.loanRows, loanRows(own), loanRows(other)];
}

declareReads('ITR4', {
  formula: DISABILITY_READS.formula,
  checks,
});
