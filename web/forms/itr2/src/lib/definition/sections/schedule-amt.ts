// ScheduleAMT: alternative minimum tax.
export const TABLE_ScheduleAMT = `
ScheduleAMT |  | o |  |  |  |  | scheduleamt | Schedule AMT
  AdjustedUnderSec115JC |  | i | amt |  |  |  |  | Adjusted Under Section 115JC
  DeductionClaimUndrAnySec |  | i | amt |  |  |  |  | Deduction Claim Undr Any Section
  TaxPayableUnderSec115JC |  | i | amt |  |  |  |  | Tax Payable Under Section 115JC
  TotalIncItemPartBTI |  | i | amt |  |  |  |  | Total Income Item Part BTI
`;
