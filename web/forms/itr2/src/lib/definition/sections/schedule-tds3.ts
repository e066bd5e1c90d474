// ScheduleTDS3: TDS on sale or rent of property (buyer or tenant).
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_TDS3_ROWS } from 'orvane-shared/lib/schedules/tax-paid/schedule-tds3/rows';

const OWN_COLUMNS = `
ScheduleTDS3 |  | o |  |  |  |  |  | Schedule TDS3 - Details of tax deducted at source on sale or rent of property
  TDS3onOthThanSalDtls |  | a | 1..0 |  |  |  | scheduletds3-tds3onoththansaldtls |
    TDSCreditName |  | s |  |  | @TDSCREDIT_NAME |  |  |
    PANofOtherPerson |  | s |  | @PAN |  |  |  |
    AadhaarOfOtherPerson |  | s |  | @AADHAAR |  |  |  |
    PANOfBuyerTenant |  | s |  | @PANTAN |  |  |  |
    AadhaarOfBuyerTenant |  | s |  | @AADHAAR |  |  |  |
    TDSSection |  | s |  |  | @TDS_SECTION |  |  |
    DeductedYr |  | i |  |  | @TDSOTH_THAN_SALARY_DTLS_DEDUCTED_YR |  |  |
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  |
    TaxDeductCreditDtls |  | o |  |  |  |  |  |
      TaxDeductedOwnHands |  | i | amt |  |  |  |  |
      TaxDeductedIncome |  | i | amt |  |  |  |  |
      TaxDeductedTDS |  | i | amt |  |  |  |  |
      TaxClaimedOwnHands |  | i | amt |  |  |  |  |
      TaxClaimedIncome |  | i | amt |  |  |  |  |
      TaxClaimedTDS |  | i | amt |  |  |  |  |
      TaxClaimedSpouseOthPrsnPAN |  | s |  | @PAN |  |  |  |
      SpouseOthPrsnAadhaar |  | s |  | @AADHAAR |  |  |  |
    GrossAmount |  | i | amt |  |  |  |  |
    HeadOfIncome |  | s |  |  | @TDS3ON_OTH_THAN_SAL_DTLS_HEAD_OF_INCOME |  |  |
    AmtCarriedFwd |  | i | amt |  |  |  |  |
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  |
`;

// ITR-2 words these columns as its Schedule TDS2 does, and names its row page as before.
export const TABLE_ScheduleTDS3 = inSharedWording(SCHEDULE_TDS3_ROWS, OWN_COLUMNS, {
  labels: {
    'TDS3onOthThanSalDtls': 'Details of tax deducted at source on income other than salary [as per Form 16B/16C/16D furnished by payer(s)]',
    'TDS3onOthThanSalDtls.TDSCreditName': 'TDS credit relating to self / other person',
    'TDS3onOthThanSalDtls.PANofOtherPerson': 'PAN of other person',
    'TDS3onOthThanSalDtls.AadhaarOfOtherPerson': 'Aadhaar of other person',
    'TDS3onOthThanSalDtls.DeductedYr': 'Financial year in which TDS is deducted',
    'TDS3onOthThanSalDtls.BroughtFwdTDSAmt': 'TDS brought forward',
    'TDS3onOthThanSalDtls.GrossAmount': 'Gross amount',
    'TDS3onOthThanSalDtls.HeadOfIncome': 'Head of Income',
    'TDS3onOthThanSalDtls.AmtCarriedFwd': 'Amount carried forward',
    'TotalTDS3OnOthThanSal': 'Total of TDS on income other than salary (buyer or tenant)',
  },
});
