// Schedule80GGC: contributions to political parties.
export const TABLE_Schedule80GGC = `
Schedule80GGC |  | o |  |  |  |  | schedule80ggc | Schedule 80GGC
  Schedule80GGCDetails |  | a | 0..11 |  |  |  | schedule80ggc-schedule80ggcdetails | Details of contributions to political parties
    DonationDate |  | s |  | @DATE |  |  |  | Date of contribution
    DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
    TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
    IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank from which contribution is made
    DonationAmt |  | i | amt |  |  |  |  | Total Donation
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
    PoliticalPartyName |  | s |  | @TEXT |  |  |  | Name of Political Party
    PoliticalPartyPAN |  | s |  | @PAN |  |  |  | PAN of Political Party
  TotalDonationAmtCash80GGC |  | i | amt |  |  |  |  | A. Contribution in cash
  TotalDonationAmtOtherMode80GGC |  | i | amt |  |  |  |  | B. Contribution in other mode
  TotalDonationsUs80GGC |  | i | amt |  |  |  |  | C. Total Contribution
  TotalEligibleDonationAmt80GGC |  | i | amt |  |  |  |  | D. Eligible Amount of Contribution
`;
