// Schedule80GGA: donations for scientific research or rural development.
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_80GGA_ROWS } from 'orvane-shared/lib/schedules/donations/schedule-80gga/rows';

const OWN_COLUMNS = `
Schedule80GGA |  | o |  |  |  |  | schedule80gga |
  DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80gga-donationdtlsscirsrchruraldev |
    RelevantClauseUndrDedClaimed |  | s |  |  | @RELEVANT_CLAUSE_UNDR_DED_CLAIMED |  |  |
    NameOfDonee |  | s |  | @TEXT |  |  |  |
    AddressDetail |  | o |  |  |  |  |  |
      AddrDetail |  | s |  | @TEXT |  |  |  |
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  |
      StateCode |  | s |  |  | @STATE |  |  |
      PinCode |  | i |  | @PIN |  |  |  |
    DoneePAN |  | s |  | @PAN |  |  |  |
    DonationAmtCash |  | i | amt |  |  |  |  |
    DonationAmtOtherMode |  | i | amt |  |  |  |  |
    DonationAmt |  | i | amt |  |  |  |  |
    EligibleDonationAmt |  | i | amt |  |  |  |  |
  TotalDonationAmtCash80GGA |  | i | amt |  |  |  |  |
  TotalDonationAmtOtherMode80GGA |  | i | amt |  |  |  |  |
  TotalDonationsUs80GGA |  | i | amt |  |  |  |  |
  TotalEligibleDonationAmt80GGA |  | i | amt |  |  |  |  |
`;

// ITR-2 words the donee's address and PAN as its other address blocks do.
export const TABLE_Schedule80GGA = inSharedWording(SCHEDULE_80GGA_ROWS, OWN_COLUMNS, {
  labels: {
    'DonationDtlsSciRsrchRuralDev.AddressDetail': 'Address',
    'DonationDtlsSciRsrchRuralDev.AddressDetail.CityOrTownOrDistrict': 'Town/City/District',
    'DonationDtlsSciRsrchRuralDev.AddressDetail.PinCode': 'PIN Code',
    'DonationDtlsSciRsrchRuralDev.DoneePAN': 'PAN of Donee',
  },
});
