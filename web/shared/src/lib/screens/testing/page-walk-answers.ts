// What the page walks of two forms are given alike where the walk's generic
// answers miss how a rule ties a field to others: the return they start from
// holds it, or the form answers the field itself (with why).
import type { CellOverride } from './row-walk';
import { ACCRUAL_PERIODS, ACCRUAL_ROWS, accrualCell } from '../../form-kit/capital-gains/table-f';

/** A house loan under 80EEA, sanctioned in its years: the stamp value of the house is asked with one. */
export const HOUSE_LOAN_80EEA = {
  LoanTknFrom: 'B', BankOrInstnName: 'State Bank of India', LoanAccNoOfBankOrInstnRefNo: 'HL1', DateofLoan: '2019-06-15',
  TotalLoanAmt: 2500000, LoanOutstndngAmt: 1000000, Interest80EEA: 10000,
};

/** The salary of a walk: what the allowances and deductions tied to the salary are measured against. */
export const WALK_SALARY: CellOverride = { text: '600000', why: 'the salary the allowances and the entertainment allowance are measured against' };

/** Interest and fees the program computes and a filer may type over: left as computed. */
export function computedAsIs(ids: readonly string[]): Record<string, CellOverride> {
  const why = 'a figure typed over stands until the return is loaded again, which computes it afresh';
  return Object.fromEntries(ids.map((id) => [id, { text: '', why }]));
}

/**
 * ITR-2 and ITR-3: relief under 89A left unclaimed, Part B-TTI's interest and fee left as computed, and the
 * gains' break-up by period (Table F of Schedule CG) left alone, as it must add up to gains other pages compute.
 */
export const SCHEDULE_PAGE_ANSWERS: Record<string, CellOverride> = {
  ...Object.fromEntries(ACCRUAL_ROWS.flatMap(({ row }) => ACCRUAL_PERIODS.map((period) => [
    accrualCell(row, period),
    { text: '', why: 'the walk types the gains, not their break-up by period, which must add up to the gains after set-off' },
  ]))),
  ...Object.fromEntries(['ScheduleS.Increliefus89A', 'ScheduleOS.IncOthThanOwnRaceHorse.Increliefus89AOS'].map((id) => [
    id,
    { text: '', why: 'relief on income from a retirement account abroad, whose rows by country the page walk adds none of' },
  ])),
  ...computedAsIs(['IntrstPayUs234A', 'IntrstPayUs234B', 'IntrstPayUs234C', 'FeeFurnish234I'].map((k) => `PartB_TTI.ComputationOfTaxLiability.IntrstPay.${k}`)),
};
