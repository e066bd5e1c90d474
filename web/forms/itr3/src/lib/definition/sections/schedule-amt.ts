// ScheduleAMT: adjusted total income under section 115JC and the alternate
// minimum tax on it; ScheduleAMTC: the credit of that tax under section 115JD,
// one row per earlier assessment year.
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

export const TABLE_ScheduleAMTC = `
ScheduleAMTC |  | o |  |  |  |  | scheduleamtc | Schedule AMTC
  TaxSection115JC |  | i | amt |  |  |  |  | 1. Tax under section 115JC in assessment year 2026-27 (1d of Part-B-TTI)
  TaxOthProvisions |  | i | amt |  |  |  |  | 2. Tax under other provisions of the Act in assessment year 2026-27 (2i of Part-B-TTI)
  AmtTaxCreditAvailable |  | i | amt |  |  |  |  | 3. Amount of tax against which credit is available [enter (2 - 1) if 2 is greater than 1, otherwise enter 0]
  ScheduleAMTC.ScheduleAMTC_Gr13 | GROUP | o |  |  |  |  |  | 4. Utilisation of AMT credit Available
    ScheduleAMTCDtls |  | a |  |  |  |  |  | Assessment year in which AMT credit was brought forward
      AssYr |  | s |  |  | @AMTC_YEAR |  |  | Assessment Year (A)
      AmtCreditFwd |  | i | amt |  |  |  |  | Gross (B1)
      AmtCreditSetOfEy |  | i | amt |  |  |  |  | Set-off in earlier assessment years (B2)
      AmtCreditBalBroughtFwd |  | i | amt |  |  |  |  | Balance brought forward to the current assessment year (B3) = (B1) - (B2)
      AmtCreditUtilized |  | i | amt |  |  |  |  | Amount of AMT Credit Utilised during the Current Assessment Year (C)
      BalAmtCreditCarryFwd |  | i | amt |  |  |  |  | Balance AMT Credit Carried Forward (D) = (B3) - (C)
    CurrAssYr |  | s |  |  | @AMTC_CURRENT_YEAR |  |  | Current AY (enter 1 - 2, if 1 > 2 else enter 0)
    CurrYrAmtCreditFwd |  | i | amt |  |  |  |  | Gross (B1) of the current assessment year
    CurrYrCreditCarryFwd |  | i | amt |  |  |  |  | Balance AMT Credit Carried Forward (D) of the current assessment year
    TotAMTGross |  | i | amt |  |  |  |  | Total of Gross (B1)
    TotSetOffEys |  | i | amt |  |  |  |  | Total of set-off in earlier assessment years (B2)
    TotBalBF |  | i | amt |  |  |  |  | Total of balance brought forward (B3)
    TotAmtCreditUtilisedCY |  | i | amt |  |  |  |  | Total of AMT credit utilised during the current assessment year (C)
    TotBalAMTCreditCF |  | i | amt |  |  |  |  | Total of balance AMT credit carried forward (D)
  TaxSection115JD |  | i | amt |  |  |  |  | 5. Amount of tax credit under section 115JD utilised during the year [total of item no 4 (C)]
  AmtLiabilityAvailable |  | i | amt |  |  |  |  | 6. Amount of AMT liability available for credit in subsequent assessment years [total of 4 (D)]
`;
