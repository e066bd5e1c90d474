// Schedule80GGA: donations for scientific research or rural development.
export const TABLE_Schedule80GGA = `
Schedule80GGA |  | o |  |  |  |  | schedule80gga | Schedule 80GGA
  TotalDonationAmtCash80GGA |  | i | amt |  |  |  |  | Total Donation Amount Cash 80GGA
  TotalDonationAmtOtherMode80GGA |  | i | amt |  |  |  |  | Total Donation Amount Other Mode 80GGA
  TotalDonationsUs80GGA |  | i | amt |  |  |  |  | Total Donations u/s 80GGA
  TotalEligibleDonationAmt80GGA |  | i | amt |  |  |  |  | Total Eligible Donation Amount 80GGA
  DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80gga-donationdtlsscirsrchruraldev | Donation Details Sci Rsrch Rural Dev
    DonationAmt |  | i | amt |  |  |  |  | Donation Amount
    DonationAmtCash |  | i | amt |  |  |  |  | Donation Amount Cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation Amount Other Mode
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Donation Amount
    DoneePAN |  | s |  | @PAN |  |  |  | Donee PAN
    NameOfDonee |  | s |  | @TEXT |  |  |  | Name Of Donee
    RelevantClauseUndrDedClaimed |  | s |  |  | @RELEVANT_CLAUSE_UNDR_DED_CLAIMED |  |  | Relevant Clause Undr Deduction Claimed
    AddressDetail |  | o |  |  |  |  |  | Address Detail
      PinCode |  | i |  | @PIN |  |  |  | Pin Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address Detail
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | City Or Town Or District
      StateCode |  | s |  |  | @STATE |  |  | State Code
`;
