// Schedule80G: donations in four classes, as the form prints them: tables A
// to D, each with its donees and its total, then the grand total E. The
// return's keys keep their own order in the export.

/** One table: its key, the printed heading, the key part of its totals and of its eligible total. */
function table(key: string, letter: string, heading: string, total: string, eligible: string): string {
  return `
  ${key} |  | o |  |  |  |  |  | ${letter}. ${heading}
    DoneeWithPan |  | a | 1..0 |  |  |  | schedule80g-${key.toLowerCase()}-doneewithpan | Donee
      DoneeWithPanName |  | s |  | @TEXT |  |  |  | Name of Donee
      AddressDetail |  | o |  |  |  |  |  | Address
        AddrDetail |  | s |  | @TEXT |  |  |  | Address
        CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
        StateCode |  | s |  |  | @STATE |  |  | State
        PinCode |  | i |  | @PIN |  |  |  | PIN Code
      DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
      ArnNbr |  | s |  | @TEXT |  |  |  | ARN (Donation Reference Number)
      DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
      DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
      TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
      IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank
      DonationAmt |  | i | amt |  |  |  |  | Total Donation
      EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
    Tot${total}Cash |  | i | amt |  |  |  |  | Total ${letter}: donation in cash
    Tot${total}OtherMode |  | i | amt |  |  |  |  | Total ${letter}: donation in other mode
    Tot${total} |  | i | amt |  |  |  |  | Total ${letter}: total donation
    TotEligible${eligible} |  | i | amt |  |  |  |  | Total ${letter}: eligible amount of donation`;
}

export const TABLE_Schedule80G = `
Schedule80G |  | o |  |  |  |  | schedule80g | Schedule 80G${table('Don100Percent', 'A', 'Donations entitled for 100% deduction without qualifying limit', 'Don100Percent', 'Don100Percent')}${table(
  'Don50PercentNoApprReqd', 'B', 'Donations entitled for 50% deduction without qualifying limit', 'Don50PercentNoApprReqd', 'Don50Percent',
)}${table('Don100PercentApprReqd', 'C', 'Donations entitled for 100% deduction subject to qualifying limit', 'Don100PercentApprReqd', 'Don100PercentApprReqd')}${table(
  'Don50PercentApprReqd', 'D', 'Donations entitled for 50% deduction subject to qualifying limit', 'Don50PercentApprReqd', 'Don50PercentApprReqd',
)}
  TotalDonationsUs80GCash |  | i | amt |  |  |  |  | E. Total donations (A + B + C + D): donation in cash
  TotalDonationsUs80GOtherMode |  | i | amt |  |  |  |  | E. Total donations (A + B + C + D): donation in other mode
  TotalDonationsUs80G |  | i | amt |  |  |  |  | E. Total donations (A + B + C + D): total donation
  TotalEligibleDonationsUs80G |  | i | amt |  |  |  |  | E. Total donations (A + B + C + D): eligible amount of donation
`;
