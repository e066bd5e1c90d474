// ScheduleAMT: alternative minimum tax.
export const TABLE_ScheduleAMT = `
ScheduleAMT |  | o |  |  |  |  | scheduleamt | Schedule AMT
  TotalIncItemPartBTI |  | i | amt |  |  |  |  | 1. Total Income (Item 12 of PART-B-TI)
  DeductionClaimUndrAnySec |  | i | amt |  |  |  |  | a. Deduction claimed under any section included in Chapter VI-A under the heading "C.-Deductions in respect of certain incomes"
  AdjustedUnderSec115JC |  | i | amt |  |  |  |  | 3. Adjusted Total Income under section 115JC(1) (1 + 2a)
  TaxPayableUnderSec115JC |  | i | amt |  |  |  |  | 4. Tax payable under section 115JC [18.5% of (3)] (if 3 is greater than Rs. 20 lakhs)
`;
