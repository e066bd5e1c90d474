// ScheduleTDS2: TDS on other income.
export const TABLE_ScheduleTDS2 = `
ScheduleTDS2 |  | o |  |  |  |  |  | Schedule TDS2 - Details of tax deducted at source other than salary
  TaxPaid.TaxPaid_Gr769 | GROUP | o |  |  |  |  |  | Please Select Approach :
    TaxPaid.TaxPaid_TE1 | TEXT | s |  |  | @TAX_PAID_APPROACH |  |  | Please select the approach
    TaxPaid.TaxPaid_TE2 | TEXT | s |  |  |  |  |  | To Claim Credit for the TDS without Transferring to other Person from Current Year
    TaxPaid.TaxPaid_TE3 | TEXT | s |  |  |  |  |  | To Claim TDS B/f from Earlier Years
    TaxPaid.TaxPaid_TE4 | TEXT | s |  |  |  |  |  | To Transfer TDS to Other Person
    TaxPaid.TaxPaid_TE5 | TEXT | s |  |  |  |  |  | To Claim credit for TDS from Other Person
    TaxPaid.TaxPaid_TE6 | TEXT | s |  |  |  |  |  | To Claim TDS B/f from Earlier Years from Other Person
  TDSOthThanSalaryDtls |  | a | 1..0 |  |  |  | scheduletds2-tdsoththansalarydtls | TDS 2 - Details of Tax Deducted at Source (TDS) on income other than salary
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME | 8 |  | TDS credit relating to self / other person
    ScheduleTDS2.ScheduleTDS2_Gr7 | GROUP | o |  |  |  |  |  | Details of the other person
      PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of other person
      AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar of other person
    TANOfDeductor |  | s |  | @TAN |  |  |  | TAN of the Deductor
    TDSSection |  | s |  |  | @TDS_SECTION |  |  | Section under which TDS is deducted
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    TaxDeductCreditDtls |  | o |  |  |  |  |  | TDS of the current financial year
      TaxDeductedOwnHands |  | i | amt |  |  |  |  | Deducted in own hands
      TaxDeductedIncome |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - Income
      TaxDeductedTDS |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - TDS
      TaxClaimedOwnHands |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in own hands
      TaxClaimedIncome |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - Income
      TaxClaimedTDS |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - TDS
      TaxClaimedSpouseOthPrsnPAN |  | s |  | @PAN |  |  |  | TDS credit being claimed this year - PAN of spouse or other person
      SpouseOthPrsnAadhaar |  | s |  | @AADHAAR |  |  |  | TDS credit being claimed this year - Aadhaar of spouse or other person
    GrossAmount |  | i | amt |  |  |  |  | Gross amount
    HeadOfIncome |  | s |  |  | @TDSOTH_THAN_SALARY_DTLS_HEAD_OF_INCOME |  |  | Head of Income
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
  TotalTDSonOthThanSals |  | i | amt |  |  |  |  | Total of tax deducted at source on income other than salary
`;
