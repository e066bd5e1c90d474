// ScheduleAMT: adjusted total income under section 115JC and the alternate
// minimum tax on it; ScheduleAMTC (the shared rows): the credit of that tax
// under section 115JD, one row per earlier assessment year.
export { SCHEDULE_AMTC_ROWS as TABLE_ScheduleAMTC } from 'orvane-shared/lib/schedules/amt/schedule-amtc/rows';
export const TABLE_ScheduleAMT = `
ScheduleAMT |  | o |  |  |  |  | scheduleamt | Schedule AMT
  TotalIncItem11 |  | i | samt |  |  |  |  | 1. Total Income (Item 14 of PART-B-TI)
  AdjustmentSec115JC |  | o |  |  |  |  |  | 2. Adjustment as per section 115JC(2)
    DeductClaimSec6A |  | i | amt |  |  |  |  | a. Deduction Claimed under any section included in Chapter VI-A under the heading "C.-Deductions in respect of certain incomes"
    DeductClaimSec10AA |  | i | amt |  |  |  |  | b. Deduction Claimed u/s 10AA
    DeductClaimSec35AD |  | i | amt |  |  |  |  | c. Deduction claimed u/s 35AD as reduced by the amount of depreciation on assets on which such deduction is claimed
    Total |  | i | amt |  |  |  |  | d. Total Adjustment (2a+ 2b+ 2c)
  AdjustedUnderSec115JC |  | i | samt |  |  |  |  | 3. Adjusted Total Income under section 115JC(1) (1+2d)
  AdjustedUnderSec115JCIFSC |  | i | samt |  |  |  |  | a. Adjusted Total Income from units located in International Financial Services Centre
  AdjustedUnderSec115JCOther |  | i | samt |  |  |  |  | b. Adjusted Total Income from other than units located in International Financial Services Centre (3 - 3a)
  TaxPayableUnderSec115JC |  | i | amt |  |  |  |  | 4. Tax payable under section 115JC [9% of 3a + 18.5% of 3b] (if 3 is greater than Rs. 20 lakhs)
`;
