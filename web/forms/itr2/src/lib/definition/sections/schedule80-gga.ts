// Schedule80GGA: donations for scientific research or rural development.
export const TABLE_Schedule80GGA = `
Schedule80GGA |  | o |  |  |  |  | schedule80gga | Schedule 80GGA
  TotalDonationAmtCash80GGA |  | i | amt |  |  |  |  | Total Donation Amount Cash 80GGA
  TotalDonationAmtOtherMode80GGA |  | i | amt |  |  |  |  | Total Donation Amount Other Mode 80GGA
  TotalDonationsUs80GGA |  | i | amt |  |  |  |  | Total Donations u/s 80GGA
  TotalEligibleDonationAmt80GGA |  | i | amt |  |  |  |  | Total Eligible Donation Amount 80GGA
  DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80gga-donationdtlsscirsrchruraldev | Donation Details Sci Rsrch Rural Dev
    DonationAmt |  | i | amt |  |  |  |  | Total Donation
    DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
    DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
    NameOfDonee |  | s |  | @TEXT |  |  |  | Name Of Donee
    RelevantClauseUndrDedClaimed |  | s |  |  | @RELEVANT_CLAUSE_UNDR_DED_CLAIMED |  |  | Relevant Clause Undr Deduction Claimed
    AddressDetail |  | o |  |  |  |  |  | Address
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      StateCode |  | s |  |  | @STATE |  |  | State
`;
