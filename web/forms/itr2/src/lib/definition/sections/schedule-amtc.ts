// ScheduleAMTC: credit of alternative minimum tax by year, in the form's order
// (items 1 to 6, the year-wise table as item 4); the return's keys keep their own order in the export.
export const TABLE_ScheduleAMTC = `
ScheduleAMTC |  | o |  |  |  |  | scheduleamtc | Schedule AMTC
  TaxSection115JC |  | i | amt |  |  |  |  | 1. Tax under section 115JC in assessment year 2026-27 (1d of Part B-TTI)
  TaxOthProvisions |  | i | amt |  |  |  |  | 2. Tax under other provisions of the Act in assessment year 2026-27 (7 of Part B-TTI)
  AmtTaxCreditAvailable |  | i | amt |  |  |  |  | 3. Amount of tax against which credit is available [enter (2 - 1) if 2 is greater than 1, otherwise enter 0]
  ScheduleAMTCDtls |  | a | 1..10 |  |  |  |  | 4. Utilisation of AMT credit available
    AssYr |  | s |  |  | @ASS_YR |  |  | Assessment Year (A)
    Gross |  | i | amt |  |  |  |  | Gross (B1)
    AmtCreditSetOfEy |  | i | amt |  |  |  |  | Set-off in earlier assessment years (B2)
    AmtCreditBalBroughtFwd |  | i | amt |  |  |  |  | Balance brought forward to the current assessment year (B3) = (B1) - (B2)
    AmtCreditUtilized |  | i | amt |  |  |  |  | Amount of AMT Credit Utilised during the Current Assessment Year (C)
    BalAmtCreditCarryFwd |  | i | amt |  |  |  |  | Balance AMT Credit Carried Forward (D) = (B3) - (C)
  CurrAssYr |  | s |  |  | @CURR_ASS_YR | 3 |  | Current AY (enter 1 - 2, if 1 > 2 else enter 0)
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
