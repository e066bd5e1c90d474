// The donation schedules: 80G in four tables by kind of donee, 80GGA, 80GGC and RA. The
// four 80G tables share one row layout, written once.
import { address, pad } from 'orvane-shared/lib/schedules/donations/donee-address';
import { SCHEDULE_80GGA_ROWS } from 'orvane-shared/lib/schedules/donations/schedule-80gga/rows';

const G80_TABLES = [
  ['A', 'Don100Percent', 'Don100Percent', 'TotEligibleDon100Percent', 'A. Donations entitled for 100% deduction without qualifying limit, (where any row is filled by the user, all the fields in that row should become mandatory)'],
  ['B', 'Don50PercentNoApprReqd', 'Don50PercentNoApprReqd', 'TotEligibleDon50Percent', 'B. Donations entitled for 50% deduction without qualifying limit  (where any row is filled by the user, all the fields in that row should become mandatory)'],
  ['C', 'Don100PercentApprReqd', 'Don100PercentApprReqd', 'TotEligibleDon100PercentApprReqd', 'C. Donations entitled for 100% deduction subject to qualifying limit  (where any row is filled by the user, all the fields in that row should become mandatory)'],
  ['D', 'Don50PercentApprReqd', 'Don50PercentApprReqd', 'TotEligibleDon50PercentApprReqd', 'D. Donations entitled for 50% deduction subject to qualifying limit (where any row is filled by the user, all the fields in that row should become mandatory)'],
] as const;

function g80Table([letter, key, totals, eligible, label]: (typeof G80_TABLES)[number]): string[] {
  const rows = [
    `      DoneeWithPanName |  | s! | 1..125 | @TEXT |  |  |  | Name of donee`,
    `      DoneePAN |  | s! | 10..10 | @PAN |  |  |  | PAN of donee`,
    `      ArnNbr |  | s | 0..25 | @TEXT |  |  |  | ${letter === 'D' ? 'ARN  (Donation Reference Number)' : 'ARN (Donation Reference Number)'}`,
    ...address(3),
    // Table A's amounts sit under their heading on the page.
    ...(letter === 'A' ? ['      Schedule80G.Schedule80G_Gr7 | GROUP | o |  |  |  |  |  | Amount of Donation'] : []),
    ...[
      `DonationAmtCash |  | i! | amt |  |  |  |  | Donation in cash`,
      `DonationAmtOtherMode |  | i! | amt |  |  |  |  | Donation in other mode`,
      `TransactionRefNum |  | s | 1..50 | @DONATION_REF |  |  |  | Transaction Reference number for UPI transfer or Cheque number/IMPS/NEFT/RTGS reference number`,
      `IFSCCode |  | s | 1..11 | @IFSC |  |  |  | IFSC Code of the bank`,
      `DonationAmt |  | i! | amt |  |  |  |  | Total Donation`,
      `EligibleDonationAmt |  | i! | amt |  |  |  |  | Eligible Amount of Donation`,
    ].map((line) => (letter === 'A' ? pad(4) : pad(3)) + line),
  ];
  return [
    `  ${key} |  | o |  |  |  |  |  | ${label}`,
    `    DoneeWithPan |  | a |  |  |  |  | schedule80g-${key.toLowerCase()}-doneewithpan | Donee`,
    ...rows,
    `    Tot${totals}Cash |  | i! | amt |  |  |  |  | Total ${letter} - Donation in cash`,
    `    Tot${totals}OtherMode |  | i! | amt |  |  |  |  | Total ${letter} - Donation in other mode`,
    `    Tot${totals} |  | i! | amt |  |  |  |  | Total ${letter} - Total Donation`,
    `    ${eligible} |  | i! | amt |  |  |  |  | Total ${letter} - Eligible Amount of Donation`,
  ];
}

export const TABLE_Schedule80G = [
  '',
  'Schedule80G |  | o |  |  |  |  | schedule80g | Schedule 80G',
  ...G80_TABLES.flatMap(g80Table),
  '  Schedule80G.Schedule80G_Gr171 | GROUP | o |  |  |  |  |  | Total Amount of Donations (A + B + C + D)',
  '    TotalDonationsUs80GCash |  | i! | amt |  |  |  |  | Donation in cash',
  '    TotalDonationsUs80GOtherMode |  | i! | amt |  |  |  |  | Donation in other mode',
  '    TotalDonationsUs80G |  | i! | amt |  |  |  |  | Total Donation',
  '    TotalEligibleDonationsUs80G |  | i! | amt |  |  |  |  | Eligible Amount of Donation',
  '',
].join('\n');

export const TABLE_Schedule80GGA = SCHEDULE_80GGA_ROWS;

export const TABLE_Schedule80GGC = `
Schedule80GGC |  | o |  |  |  |  | schedule80ggc | Schedule 80GGC
  Schedule80GGCDetails |  | a |  |  |  |  | schedule80ggc-schedule80ggcdetails | Schedule 80GGC Details of  contributions made to political parties
    DonationDate |  | s | 0..10 | @DATE |  |  |  | Date of contribution
    DonationAmtCash |  | i | amt |  |  |  |  | Contribution in Cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Contribution in Other Mode
    TransactionRefNum |  | s | 0..50 | @DONATION_REF |  |  |  | Transaction Reference number for UPI transfer or Cheque number/IMPS/NEFT/RTGS reference number
    IFSCCode |  | s | 0..11 | @IFSC |  |  |  | IFSC Code of the bank from which contribution is made
    PoliticalPartyName |  | s | 0..125 | @TEXT |  |  |  | Name of Political Party
    PoliticalPartyPAN |  | s | 0..10 | @PAN |  |  |  | PAN of Political Party
    DonationAmt |  | i | amt |  |  |  |  | Total Contribution
    EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Contribution
  TotalDonationAmtCash80GGC |  | i! | amt |  |  |  |  | A. Contribution in cash
  TotalDonationAmtOtherMode80GGC |  | i! | amt |  |  |  |  | B. Contribution in other mode
  TotalDonationsUs80GGC |  | i! | amt |  |  |  |  | C. Total Contribution
  TotalEligibleDonationAmt80GGC |  | i! | amt |  |  |  |  | D. Eligible Amount of Contribution
`;

export const TABLE_Schedule80RA = `
Schedule80RA |  | o |  |  |  |  | schedule80ra | Schedule RA
  DonationDtlsRsrchAssctn |  | a |  |  |  |  | schedule80ra-donationdtlsrsrchassctn | Details of donations to research associations etc. [deduction under sections 35(1)(ii) or 35(1)(iia) or 35(1)(iii) or 35(2AA)]
    NameOfDonee |  | s! | 1..125 | @TEXT |  |  |  | Name of donee
${address(2).join('\n')}
    DoneePAN |  | s! | 10..10 | @PAN |  |  |  | PAN of donee
    DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
    DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
    DonationAmt |  | i | amt |  |  |  |  | Total Donation
    EligibleDonationAmt |  | i! | amt |  |  |  |  | Eligible Amount of Donation
  TotalDonationAmtCash80RA |  | i! | amt |  |  |  |  | Total donation in cash
  TotalDonationAmtOtherMode80RA |  | i! | amt |  |  |  |  | Total donation in other mode
  TotalDonationsUs80RA |  | i! | amt |  |  |  |  | Total Donation
  TotalEligibleDonationAmt80RA |  | i! | amt |  |  |  |  | Total Eligible Amount of Donation
`;

export const DONATION_TABLES: Record<string, string> = {
  Schedule80G: TABLE_Schedule80G,
  Schedule80GGA: TABLE_Schedule80GGA,
  Schedule80GGC: TABLE_Schedule80GGC,
  Schedule80RA: TABLE_Schedule80RA,
};
