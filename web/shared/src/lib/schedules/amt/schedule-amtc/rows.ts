// ScheduleAMTC: the credit of the alternative minimum tax under section
// 115JD: the two taxes of this year (items 1 to 3), the credit of each earlier
// assessment year with the current year's and the totals (item 4), and the
// credit used this year and left for later years (items 5 and 6).
export const SCHEDULE_AMTC_ROWS = `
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
