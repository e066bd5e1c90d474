// The Chapter VI-A notes that explain a limit or a condition, as the shipped English file
// carries them, each beside a field of the form.
import { readFileSync } from 'node:fs';
import { staticMapITR4 } from './itr4-definition';
import { DEDUCTION_NOTES_BY_ID } from './deduction-notes';

const notes = JSON.parse(readFileSync('forms/itr4/assets/orvane-live-26/i18n/ITR4/en.json', 'utf8')).itr4.form.notes;
const V = 'total_deductions_schedulevia_';

describe('ITR-4 Chapter VI-A notes', () => {
  it.each([
    ['80C', `${V}sec80c_syssection80c`, 'Maximum amount of deduction in this field cannot exceed Rs 150,000'],
    ['80CCC', `${V}sec80ccc_syssection80ccc`, 'Maximum amount of deduction in this field cannot exceed Rs 150,000'],
    ['80CCD(1B)', `${V}sec80ccd1b_syssection80ccd1b`, 'Maximum amount of deduction in this field cannot exceed Rs 50,000'],
    ['80CCC identifier', `${V}sec80ccc_schedule80ccc_pensioncontribution80ccc_nameofidentifier`, 'In Identifier No. enter the unique number assigned to such identifier.'],
    ['PRAN', `${V}prannum_prannumdtls_prannum`, 'PRAN (Permanent Retirement Account Number) is a unique 12\u2011digit number allotted to every subscriber of the National Pension System (NPS)'],
    ['80DD', `${V}sec80dd_schedule80dd_deductionamount`, '1. Dependent person with Disability = Maximum limit Rs. 75,000\n2. Dependent person with Severe disability = Maximum limit Rs. 1,25,000'],
    ['80DDB', `${V}sec80ddb_syssection80ddb`, '1. Self or Dependent = Maximum limit Rs. 40,000\n2. Self or Dependent(Senior Citizen) = Maximum limit Rs. 1,00,000'],
    ['80U', `${V}sec80u_schedule80u_deductionamount`, '1. Self with disability = Maximum limit Rs. 75,000\n2. Self with severe disability = Maximum limit Rs. 1,25,000'],
    ['80TTA', `${V}sec80tta_syssection80tta`, "This field should be  lower of \n a)Interest on saving bank A/c  offered in 'Income from OS'\n b) Rs. 10,000/-"],
    ['80TTB', `${V}sec80ttb_syssection80ttb`, 'Deduction u/s 80TTB shall be allowed from Income from Other Sources'],
    ['80G donee PAN', `${V}sec80g_schedule80gallinone_doneewithpan_doneepan`, 'Enter the PAN of the person to whom the donation is made.'],
    ['80G cash', `${V}sec80g_schedule80gallinone_doneewithpan_grpamt_donationamtcash`, 'If Donation in cash is more than Rs. 2000, 80G Deduction is not allowed.'],
    ['80GG page', `${V}sec80gg`, '(Please furnish form 10BA to claim the deduction)'],
    ['80GG', `${V}sec80gg_syssection80gg`,
      'Maximum amount of deduction in this field cannot exceed Rs 60,000.\nPlease submit form 10BA to claim deduction. In case of failure, deduction will not be allowed'],
    ['80GGC cash', `${V}sec80ggc_schedule80ggc_schedule80ggcdetails_contributionamountgrp_donationamtcash`, 'Deduction u/s 80GGC is not allowed for contributions made in cash'],
    ['80GGC party PAN', `${V}sec80ggc_schedule80ggc_schedule80ggcdetails_politicalpartypan`, 'Enter the PAN of the political party to whom the donation is made.'],
    ['80EEB loan', `${V}sec80eeb_schedule80eeb_schedule80eebdtls_loanoutstndngamt`,
      "Loan outstanding as on last date of financial year can't be less than 0 in schedule 80EEB. You may please enter as 0 if it become negative as result of excess payment."],
    ['80EE', `${V}sec80ee_syssection80ee`, 'Maximum amount of deduction in this field cannot exceed Rs 50,000'],
    ['80EEA', `${V}sec80eea_syssection80eea`, 'Maximum amount of deduction in this field cannot exceed Rs 150,000'],
    ['80EEB', `${V}sec80eeb_syssection80eeb`, 'Maximum amount of deduction in this field cannot exceed Rs 150,000'],
    ['80EEA loan date', `${V}sec80eea_schedule80eea_schedule80eeadtls_dateofloan`, 'The assessee should not own any residential house property on the date of sanction of loan.'],
    ['80CCH', `${V}sec80cch_syssection80cch`,
      "80CCH is not allowed for employment category other than 'Central Government' Age of assessee shall be between 17 years to 22 years as on date of joining of armed forces"],
  ])('%s', (_name, key, text) => expect(notes[key]).toBe(text));

  it('the 80CCD(1) and 80CCD(2) notes give the 10 %, 14 % and 20 % limits', () => {
    expect(notes[`${V}sec80ccd1_syssection80ccdemployeeorse`]).toMatch(/^Maximum amount of deduction in this field cannot exceed 10% of Salary .*\n.*cannot exceed 20% GTI$/);
    expect(notes[`${V}sec80ccd2_syssection80ccdemployer`]).toMatch(/^Old Tax Regime:-.*10% of Salary.*14% of Salary.*\nNew Tax Regime:-.*cannot exceed 14% of Salary/);
  });

  it('every note stands beside a field of the form', () => {
    expect(Object.keys(DEDUCTION_NOTES_BY_ID).filter((id) => !staticMapITR4.has(id))).toEqual([]);
  });
});
