// ScheduleTDS3: TDS on sale or rent of property (buyer or tenant).
export const TABLE_ScheduleTDS3 = `
ScheduleTDS3 |  | o |  |  |  |  |  | Schedule TDS3 - Details of tax deducted at source on sale or rent of property
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  | Total of TDS on income other than salary (buyer or tenant)
  TDS3onOthThanSalDtls |  | a | 1..0 |  |  |  | scheduletds3-tds3onoththansaldtls | Details of tax deducted at source on income other than salary [as per Form 16B/16C/16D furnished by payer(s)]
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    GrossAmount |  | i | amt |  |  |  |  | Gross amount
    AadhaarOfBuyerTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar of the Buyer/ Tenant
    AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar of other person
    HeadOfIncome |  | s |  |  | @TDS3ON_OTH_THAN_SAL_DTLS_HEAD_OF_INCOME |  |  | Head of Income
    PANOfBuyerTenant |  | s |  | @PANTAN |  |  |  | PAN of the Buyer/ Tenant
    PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of other person
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME |  |  | TDS credit relating to self / other person
    TDSSection |  | s |  |  | @TDS_SECTION |  |  | Section under which TDS is deducted
    TaxDeductCreditDtls |  | o |  |  |  |  |  | TDS of the current financial year
      TaxClaimedIncome |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - Income
      TaxClaimedOwnHands |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in own hands
      TaxClaimedTDS |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - TDS
      TaxDeductedIncome |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - Income
      TaxDeductedOwnHands |  | i | amt |  |  |  |  | Deducted in own hands
      TaxDeductedTDS |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - TDS
      SpouseOthPrsnAadhaar |  | s |  | @AADHAAR |  |  |  | TDS credit being claimed this year - Aadhaar of spouse or other person
      TaxClaimedSpouseOthPrsnPAN |  | s |  | @PAN |  |  |  | TDS credit being claimed this year - PAN of spouse or other person
`;
