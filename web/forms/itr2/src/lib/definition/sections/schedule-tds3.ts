// ScheduleTDS3: TDS on sale or rent of property (buyer or tenant).
export const TABLE_ScheduleTDS3 = `
ScheduleTDS3 |  | o |  |  |  |  |  | Schedule TDS3 - Details of tax deducted at source on sale or rent of property
  TDS3onOthThanSalDtls |  | a | 1..0 |  |  |  | scheduletds3-tds3onoththansaldtls | Details of tax deducted at source on income other than salary [as per Form 16B/16C/16D furnished by payer(s)]
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME |  |  | TDS credit relating to self / other person
    PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of other person
    AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar of other person
    PANOfBuyerTenant |  | s |  | @PANTAN |  |  |  | PAN of the Buyer/ Tenant
    AadhaarOfBuyerTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar of the Buyer/ Tenant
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
    HeadOfIncome |  | s |  |  | @TDS3ON_OTH_THAN_SAL_DTLS_HEAD_OF_INCOME |  |  | Head of Income
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  | Total of TDS on income other than salary (buyer or tenant)
`;
