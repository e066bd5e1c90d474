// Schedule80GGC: contributions to political parties.
export const TABLE_Schedule80GGC = `
Schedule80GGC |  | o |  |  |  |  | schedule80ggc | Schedule 80GGC
  TotalDonationAmtCash80GGC |  | i | amt |  |  |  |  | Total Donation Amount Cash 80GGC
  TotalDonationAmtOtherMode80GGC |  | i | amt |  |  |  |  | Total Donation Amount Other Mode 80GGC
  TotalDonationsUs80GGC |  | i | amt |  |  |  |  | Total Donations u/s 80GGC
  TotalEligibleDonationAmt80GGC |  | i | amt |  |  |  |  | Total Eligible Donation Amount 80GGC
  Schedule80GGCDetails |  | a | 0..11 |  |  |  | schedule80ggc-schedule80ggcdetails | Schedule 80GGC Details
    DonationAmt |  | i | amt |  |  |  |  | Total Donation
    DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
    DonationDate |  | s |  | @DATE |  |  |  | Donation Date
    IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code
    PoliticalPartyName |  | s |  | @TEXT |  |  |  | Political Party Name
    PoliticalPartyPAN |  | s |  | @PAN |  |  |  | Political Party PAN
    TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
`;
