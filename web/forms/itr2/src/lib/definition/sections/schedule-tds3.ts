// ScheduleTDS3: TDS on sale or rent of property (buyer or tenant).
export const TABLE_ScheduleTDS3 = `
ScheduleTDS3 |  | o |  |  |  |  |  | Schedule TDS3 - Details of tax deducted at source on sale or rent of property
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  | Total TDS 3 On Other Than Salary
  TDS3onOthThanSalDtls |  | a | 1..0 |  |  |  | scheduletds3-tds3onoththansaldtls | TDS 3on Other Than Salary Details
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount carried forward
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | TDS brought forward
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  | Financial year in which TDS is deducted
    GrossAmount |  | i | amt |  |  |  |  | Gross amount
    AadhaarOfBuyerTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar Of Buyer Tenant
    AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar of other person
    HeadOfIncome |  | s |  |  | @TDS3ON_OTH_THAN_SAL_DTLS_HEAD_OF_INCOME |  |  | Head of Income
    PANOfBuyerTenant |  | s |  | @PANTAN |  |  |  | PAN Of Buyer Tenant
    PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of other person
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME |  |  | TDS credit relating to self / other person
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
`;
