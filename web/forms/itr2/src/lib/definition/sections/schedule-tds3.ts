// ScheduleTDS3: TDS on sale or rent of property (buyer or tenant).
export const TABLE_ScheduleTDS3 = `
ScheduleTDS3 |  | o |  |  |  |  |  | Schedule TDS3 - Details of tax deducted at source on sale or rent of property
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  | Total TDS 3 On Other Than Salary
  TDS3onOthThanSalDtls |  | a | 1..0 |  |  |  |  | TDS 3on Other Than Salary Details
    AmtCarriedFwd |  | i | amt |  |  |  |  | Amount Carried Forward
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | Brought Forward TDS Amount
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  | Deducted Year
    GrossAmount |  | i | amt |  |  |  |  | Gross Amount
    AadhaarOfBuyerTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar Of Buyer Tenant
    AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  | Aadhaar Of Other Person
    HeadOfIncome |  | s |  |  | @TDS3ON_OTH_THAN_SAL_DTLS_HEAD_OF_INCOME |  |  | Head Of Income
    PANOfBuyerTenant |  | s |  | @PANTAN |  |  |  | PAN Of Buyer Tenant
    PANofOtherPerson |  | s |  | @PAN |  |  |  | PAN of Other Person
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME |  |  | TDS Credit Name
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
