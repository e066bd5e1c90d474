// Schedule80GGA: donations for scientific research or rural development.
export const TABLE_Schedule80GGA = `
Schedule80GGA |  | o |  |  |  |  | schedule80gga | Schedule 80GGA
  DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80gga-donationdtlsscirsrchruraldev | Details of donations for scientific research or rural development
    RelevantClauseUndrDedClaimed |  | s |  |  | @RELEVANT_CLAUSE_UNDR_DED_CLAIMED |  |  | Relevant clause under which deduction is claimed
    NameOfDonee |  | s |  | @TEXT |  |  |  | Name of donee
    AddressDetail |  | o |  |  |  |  |  | Address
      AddrDetail |  | s |  | @TEXT |  |  |  | Address
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      StateCode |  | s |  |  | @STATE |  |  | State
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
    DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
    DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
    DonationAmt |  | i | amt |  |  |  |  | Total Donation
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
  TotalDonationAmtCash80GGA |  | i | amt |  |  |  |  | Total donation in cash
  TotalDonationAmtOtherMode80GGA |  | i | amt |  |  |  |  | Total donation in other mode
  TotalDonationsUs80GGA |  | i | amt |  |  |  |  | Total Donation
  TotalEligibleDonationAmt80GGA |  | i | amt |  |  |  |  | Total Eligible Amount of Donation
`;
