// ScheduleTCS: tax collected at source (Form 27D).
export const TABLE_ScheduleTCS = `
ScheduleTCS |  | o |  |  |  |  |  | Tax Collected at Source (TCS)
  TCS |  | a |  |  |  |  | scheduletcs-tcs | Tax Collected at Source (TCS)
    TCSCreditOwner |  | s! |  |  | @TCS_OWNER |  |  | TCS credit relating to self /other person [other person as per rule 37-I(1)]
    EmployerOrDeductorOrCollectTAN |  | s! | 10..10 | @TAN |  |  |  | Tax Deduction and Tax Collection Account Number of the Collector
    PANOfSpouseOrOthrPrsn |  | s | 0..10 | @PAN |  |  |  | PAN of Other Person (if TCS credit related to other person)
    DeductedYr |  | i |  |  | @DEDUCTED_YR |  |  | Unclaimed TCS brought forward (b/f) - Financial year in which TCS is collected
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | Unclaimed TCS brought forward (b/f) - Amount b/f
    TCSCurrFYDtls |  | o |  |  |  |  |  | TCS of the current financial year
      TCSAmtCollOwnHand |  | i | amt |  |  |  |  | Collected in own hands
      TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | Collected in the hands of spouse as per section 5A or any other person as per rule 37-I(1) (if applicable)
    TCSClaimedThisYearDtls |  | o! |  |  |  |  |  | TCS credit being claimed this year
      TCSAmtCollOwnHand |  | i! | amt |  |  |  |  | Claimed in own hands
      TCSAmtCollOthrHands |  | o |  |  |  |  |  | Claimed in the hands of spouse as per section 5A or any other person as per rule 37-I(1) (if applicable)
        TCSAmtCollSpouseOrOthrHand |  | i | amt |  |  |  |  | TCS
        PANOfSpouseOrOthrPrsn |  | s | 0..10 | @PAN |  |  |  | PAN
    AmtCarriedFwd |  | i | amt |  |  |  |  | TCS credit being carried forward
  TotalSchTCS |  | i | amt |  |  |  |  | Total TCS
`;
