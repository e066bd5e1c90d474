// The texts of head B2, income from salary, and Schedule 10(13A).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { B2 } from '../rules/salary.ids';

const BELOW_EMPLOYER = 'Salary income entered is less than salary details provided by the employer. Please re-verify';
const AMOUNT_LIMITS: Record<number, string> = {
  0: 'Amount u/s 10(10) can not exceed Rs. 20 Lakhs where nature of employment is selected as  Public Sector Undertaking,PSU - Pensioners, others - Pensioners, Others',
  1: 'Amount u/s 10(10B) cannot exceed 5,00,000',
  2: 'Exempt allowance under Section 10(14)(ii) cannot exceed Rs 38,400',
  3: 'Exemption of HRA u/s 10(13A) claimed cannot be more than limit prescribed',
  4: 'Deduction allowable for Employees other than Central or State Governments, CG - Pensioners or SG - Pensioners or PSU pensioners or PSU is upto Rs 25 lakh.',
  5: 'Amount u/s 10(5) can not exceed Salary as per sec 17(1)',
  6: 'Amount u/s 10(10A) can not exceed Salary as per sec 17(1)',
  7: 'Amount u/s 10(10AA) can not exceed Salary as per sec 17(1)',
  8: 'Amount u/s 10(10C) can not exceed Rs. 5 lakhs',
  9: 'Amount u/s 10(10CC) can not exceed Value of perquisites as per sec 17(2)',
  10: 'Amount u/s 10(14)(i) can not be more than Salary as per section 17(1)',
  11: 'Amount u/s 10(14)(ii) can not be more than Salary as per section 17(1)',
  12: 'Exempt Allowance u/s 10(10B)-Second proviso - Compensation under scheme approved by the Central Government  can not exceed Rs.500,000',
  13: 'Amount u/s 10(10) can not exceed Rs. 25 Lakhs where nature of employment is selected as CG, SG, SG-Pensioners, CG-Pensioners',
  14: 'Amount u/s 10(17) can not exceed Salary as per sec 17(1).',
};

export const SALARY_MESSAGES: Record<string, FieldMessagesSpec> = {
  [B2.salary]: { w: [BELOW_EMPLOYER] },
  [B2.perquisites]: { w: [BELOW_EMPLOYER] },
  [B2.profits]: { w: [BELOW_EMPLOYER] },
  [B2.totalExempt]: { v: ['Total of allowances shall not exceed  gross salary'] },
  [B2.nature]: {
    b: { 0: 'Please select an option from the drop down under Nature of Exempt Allowance in Salary table at  Point B2(ii)' },
    v: ['', 'Please fill schedule 10(13A) to claim HRA'],
    w: ['Deduction u/s 10(13A) & 80GG cannot be claimed for the same period'],
  },
  [B2.amount]: {
    b: { 0: 'Please enter amount for selected Nature of Exempted Allowance' },
    v: Array.from({ length: 15 }, (_, i) => AMOUNT_LIMITS[i]!),
  },
  [B2.place]: { b: { 0: "Please select dropdown from 'Place of residence' in 10(13A) schedule" } },
  [B2.hraReceived]: { b: { 0: 'Please provide actual HRA received in schedule 10(13A)' }, v: ['Please provide actual HRA received in schedule 10(13A)'] },
  [B2.rentPaid]: { b: { 0: 'Please provide actual rent paid in schedule 10(13A)' }, v: ['Please provide actual rent paid in schedule 10(13A)'] },
  [B2.basic]: { b: { 0: 'Please provide Basic salary in schedule 10(13A)' }, v: ['Please provide Basic salary in schedule 10(13A)'] },
  [B2.hraSalary]: { v: ['Salary for the purpose of this computation shall not be more than the basic salary and dearness allowance'] },
  [B2.percentOfSalary]: {
    v: ["The value in this Field 6 ''50% /40% of salary (C)'' shall not be more than 50% of Field 4 ''Details of Salary as per Section 17(1)''"],
  },
  [B2.standard]: { w: ['Standard Deduction u/s 16(ia) is more than Deduction details provided by the employer. Please re-verify.'] },
  [B2.entertainment]: {
    v: ['Deduction of Entertainment allowance u/s 16(ii) can not exceed 1/5th of Salary as per section 17(1) or Rs. 5,000 whichever is lower'],
    w: ['Entertainment allowance u/s 16(ii) is more than Deduction details provided by the employer. Please re-verify.'],
  },
  [B2.professionalTax]: {
    b: { 2: 'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.' },
    w: ['Professional tax u/s 16(iii) is more than Deduction details provided by the employer. Please re-verify.'],
  },
};
