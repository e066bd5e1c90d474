// ScheduleTCS: tax collected at source.
export const TABLE_ScheduleTCS = `
ScheduleTCS |  | o |  |  |  |  |  | Schedule TCS - Details of tax collected at source
  TotalSchTCS |  | i | amt |  |  |  |  | Total Sch TCS
  TCS |  | a | 1..0 |  |  |  | scheduletcs-tcs | TCS
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    DeductedYr |  | i |  |  | @DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    EmployerOrDeductorOrCollectTAN |  | s |  | @TAN |  |  |  | Employer Or Deductor Or Collect TAN
    PANOfSpouseOrOthrPrsn |  | s |  | @PAN |  |  |  | PAN Of Spouse Or Other Person
    TCSCreditOwner |  | s |  |  | @TCSCREDIT_OWNER |  |  | TCS Credit Owner
    TCSClaimedThisYearDtls |  | o |  |  |  |  |  | TCS Claimed This Year Details
      TCSAmtCollOwnHand |  | i | amt |  |  |  |  | TCS Amount Coll Own Hand
      TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | TCS Amount Coll Spouse Or Other Hand
      PANOfSpouseOrOthrPrsn |  | s |  | @PAN |  |  |  | PAN Of Spouse Or Other Person
    TCSCurrFYDtls |  | o |  |  |  |  |  | TCS Current FY Details
      TCSAmtCollOwnHand |  | i | amt |  |  |  |  | TCS Amount Coll Own Hand
      TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | TCS Amount Coll Spouse Or Other Hand
`;
