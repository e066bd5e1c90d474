// What Schedule VI-A reads of the salary schedule: the employers, the salary rows by nature,
// basic salary and dearness allowance, the house-rent allowance.
import {
  basicSalaryOfRows, employerFactsOfRows, hasAllowanceOf, salaryByNatureOfRows,
} from '../employers';
import { BASIC_DA_NATURES, HRA_ALLOWANCE, SALARY_FIGURE, SALARY_ROWS, VIA_INCOME, type Reader } from './ids';

export const employersOf = (r: Reader) => r.rows(VIA_INCOME.employers);
export const salaryRowsOf = (r: Reader) => salaryByNatureOfRows(employersOf(r), SALARY_ROWS);
/** Basic salary and dearness allowance of all employers (an employer's one salary figure where it gives no break-up). */
export const basicDA = (r: Reader) => basicSalaryOfRows(employersOf(r), SALARY_ROWS, SALARY_FIGURE, BASIC_DA_NATURES);
export const employerNatures = (r: Reader) => employerFactsOfRows(employersOf(r)).map((e) => e.nature);
export const hasHraAllowance = (r: Reader) => hasAllowanceOf(r.rows(VIA_INCOME.allowances), HRA_ALLOWANCE);
export const gtiPlus = (r: Reader) => Math.max(0, r.n(VIA_INCOME.gti));
