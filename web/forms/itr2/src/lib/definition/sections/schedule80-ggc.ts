// Schedule80GGC: contributions to political parties.
export const TABLE_Schedule80GGC = `
Schedule80GGC |  | o |  |  |  |  | schedule80ggc | Schedule 80GGC
  TotalDonationAmtCash80GGC |  | i | amt |  |  |  |  | Total Donation Amount Cash 80GGC
  TotalDonationAmtOtherMode80GGC |  | i | amt |  |  |  |  | Total Donation Amount Other Mode 80GGC
  TotalDonationsUs80GGC |  | i | amt |  |  |  |  | Total Donations u/s 80GGC
  TotalEligibleDonationAmt80GGC |  | i | amt |  |  |  |  | Total Eligible Donation Amount 80GGC
  Schedule80GGCDetails |  | a | 0..11 |  |  |  | schedule80ggc-schedule80ggcdetails | Schedule 80GGC Details
    DonationAmt |  | i | amt |  |  |  |  | Donation Amount
    DonationAmtCash |  | i | amt |  |  |  |  | Donation Amount Cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation Amount Other Mode
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Donation Amount
    DonationDate |  | s |  | @DATE |  |  |  | Donation Date
    IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code
    PoliticalPartyName |  | s |  | @TEXT |  |  |  | Political Party Name
    PoliticalPartyPAN |  | s |  | @PAN |  |  |  | Political Party PAN
    TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction Ref Number
`;
