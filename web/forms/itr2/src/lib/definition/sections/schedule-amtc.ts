// ScheduleAMTC: credit of alternative minimum tax by year.
export const TABLE_ScheduleAMTC = `
ScheduleAMTC |  | o |  |  |  |  | scheduleamtc | Schedule AMTC
  AmtLiabilityAvailable |  | i | amt |  |  |  |  | Amount Liability Available
  AmtTaxCreditAvailable |  | i | amt |  |  |  |  | Amount Tax Credit Available
  CurrYrAmtCreditFwd |  | i | amt |  |  |  |  | Current Year Amount Credit Forward
  CurrYrCreditCarryFwd |  | i | amt |  |  |  |  | Current Year Credit Carry Forward
  TaxOthProvisions |  | i | amt |  |  |  |  | Tax Other Provisions
  TaxSection115JC |  | i | amt |  |  |  |  | Tax Section 115JC
  TaxSection115JD |  | i | amt |  |  |  |  | Tax Section 115JD
  TotAMTGross |  | i | amt |  |  |  |  | Total AMT Gross
  TotAmtCreditUtilisedCY |  | i | amt |  |  |  |  | Total Amount Credit Utilised CY
  TotBalAMTCreditCF |  | i | amt |  |  |  |  | Total Balance AMT Credit CF
  TotBalBF |  | i | amt |  |  |  |  | Total Balance BF
  TotSetOffEys |  | i | amt |  |  |  |  | Total Set Off Eys
  CurrAssYr |  | s |  |  | @CURR_ASS_YR | 3 |  | Current Ass Year
  ScheduleAMTCDtls |  | a | 1..10 |  |  |  |  | Schedule AMTC Details
    AmtCreditBalBroughtFwd |  | i | amt |  |  |  |  | Amount Credit Balance Brought Forward
    AmtCreditSetOfEy |  | i | amt |  |  |  |  | Amount Credit Set Of Ey
    AmtCreditUtilized |  | i | amt |  |  |  |  | Amount Credit Utilized
    BalAmtCreditCarryFwd |  | i | amt |  |  |  |  | Balance Amount Credit Carry Forward
    Gross |  | i | amt |  |  |  |  | Gross
    AssYr |  | s |  |  | @ASS_YR |  |  | Ass Year
`;
