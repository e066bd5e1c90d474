// ScheduleTCS: tax collected at source.
export const TABLE_ScheduleTCS = `
ScheduleTCS |  | o |  |  |  |  |  | Schedule TCS - Details of tax collected at source
  TCS |  | a | 1..0 |  |  |  | scheduletcs-tcs | TCS
    TCSCreditOwner |  | s |  |  | @TCSCREDIT_OWNER |  |  | TCS credit relating to self /other person [other person as per rule 37-I(1)]
    PANOfSpouseOrOthrPrsn |  | s |  | @PAN |  |  |  | PAN of Other Person (if TCS credit related to other person)
    EmployerOrDeductorOrCollectTAN |  | s |  | @TAN |  |  |  | Tax Deduction and Tax Collection Account Number of the Collector
    DeductedYr |  | i |  |  | @DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    TCSCurrFYDtls |  | o |  |  |  |  |  | TCS of the current financial year
      TCSAmtCollOwnHand |  | i | amt |  |  |  |  | Collected in own hands
      TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | Collected in the hands of spouse as per section 5A or any other person as per rule 37-I(1) (if applicable)
    TCSClaimedThisYearDtls |  | o |  |  |  |  |  | TCS credit being claimed this year
      TCSAmtCollOwnHand |  | i | amt |  |  |  |  | Claimed in own hands
      TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | Claimed in the hands of spouse as per section 5A or any other person as per rule 37-I(1) (if applicable)
      PANOfSpouseOrOthrPrsn |  | s |  | @PAN |  |  |  | PAN of spouse or other person (if TCS credit claimed in their hands)
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
  TotalSchTCS |  | i | amt |  |  |  |  | Total TCS
`;
