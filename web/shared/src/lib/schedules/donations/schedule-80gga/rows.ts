// Schedule80GGA: donations for scientific research or rural development, a row per donee, and the totals.
import { address } from '../donee-address';

export const SCHEDULE_80GGA_ROWS = `
Schedule80GGA |  | o |  |  |  |  | schedule80gga | Schedule 80GGA
  DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80gga-donationdtlsscirsrchruraldev | Details of donations for scientific research or rural development
    RelevantClauseUndrDedClaimed |  | s! |  |  | @GGA_CLAUSE |  |  | Relevant clause under which deduction is claimed
    NameOfDonee |  | s! | 1..125 | @TEXT |  |  |  | Name of donee
${address(2).join('\n')}
    DoneePAN |  | s! | 10..10 | @PAN |  |  |  | PAN of donee
    DonationAmtCash |  | i! | 0..2000 |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i! | amt |  |  |  |  | Donation in other mode
    DonationAmt |  | i! | amt |  |  |  |  | Total Donation
    EligibleDonationAmt |  | i! | amt |  |  |  |  | Eligible Amount of Donation
  TotalDonationAmtCash80GGA |  | i! | amt |  |  |  |  | Total donation in cash
  TotalDonationAmtOtherMode80GGA |  | i! | amt |  |  |  |  | Total donation in other mode
  TotalDonationsUs80GGA |  | i! | amt |  |  |  |  | Total Donation
  TotalEligibleDonationAmt80GGA |  | i! | amt |  |  |  |  | Total Eligible Amount of Donation
`;
