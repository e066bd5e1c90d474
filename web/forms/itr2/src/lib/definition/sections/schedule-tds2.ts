// ScheduleTDS2: TDS on other income.
export const TABLE_ScheduleTDS2 = `
ScheduleTDS2 |  | o |  |  |  |  |  | Schedule TDS2 - Details of tax deducted at source other than salary
  TotalTDSonOthThanSals |  | i | amt |  |  |  |  | Total TDS on Other Than Sals
  TDSOthThanSalaryDtls |  | a | 1..0 |  |  |  | scheduletds2-tdsoththansalarydtls | TDS Other Than Salary Details
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    GrossAmount |  | i | amt |  |  |  |  | Gross amount
    HeadOfIncome |  | s |  |  | @TDSOTH_THAN_SALARY_DTLS_HEAD_OF_INCOME |  |  | Head of Income
    TANOfDeductor |  | s |  | @TAN |  |  |  | TAN of the Deductor
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME | 8 |  | TDS credit relating to self / other person
    TDSSection |  | s |  |  | @TDS_SECTION |  |  | Section under which TDS is deducted
    TaxDeductCreditDtls |  | o |  |  |  |  |  | Tax Deduct Credit Details
      TaxClaimedIncome |  | i | amt |  |  |  |  | Tax Claimed Income
      TaxClaimedOwnHands |  | i | amt |  |  |  |  | Tax Claimed Own Hands
      TaxClaimedTDS |  | i | amt |  |  |  |  | Tax Claimed TDS
      TaxDeductedIncome |  | i | amt |  |  |  |  | Tax Deducted Income
      TaxDeductedOwnHands |  | i | amt |  |  |  |  | Tax Deducted Own Hands
      TaxDeductedTDS |  | i | amt |  |  |  |  | Tax Deducted TDS
      SpouseOthPrsnAadhaar |  | s |  | @AADHAAR |  |  |  | Spouse Other Person Aadhaar
      TaxClaimedSpouseOthPrsnPAN |  | s |  | @PAN |  |  |  | Tax Claimed Spouse Other Person PAN
    ScheduleTDS2.ScheduleTDS2_Gr7 | GROUP | o |  |  |  |  |  | Details of the other person
      AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar of other person
      PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of other person
  TaxPaid.TaxPaid_Gr769 | GROUP | o |  |  |  |  |  | Please Select Approach :
    TaxPaid.TaxPaid_TE1 | TEXT | s |  |  | @TAX_PAID_APPROACH |  |  | Please select the approach
    TaxPaid.TaxPaid_TE2 | TEXT | s |  |  |  |  |  | To Claim Credit for the TDS without Transferring to other Person from Current Year
    TaxPaid.TaxPaid_TE3 | TEXT | s |  |  |  |  |  | To Claim TDS B/f from Earlier Years
    TaxPaid.TaxPaid_TE4 | TEXT | s |  |  |  |  |  | To Transfer TDS to Other Person
    TaxPaid.TaxPaid_TE5 | TEXT | s |  |  |  |  |  | To Claim credit for TDS from Other Person
    TaxPaid.TaxPaid_TE6 | TEXT | s |  |  |  |  |  | To Claim TDS B/f from Earlier Years from Other Person
`;
