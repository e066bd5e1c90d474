// Schedule80G: donations in four classes.
export const TABLE_Schedule80G = `
Schedule80G |  | o |  |  |  |  | schedule80g | Schedule 80G
  TotalDonationsUs80G |  | i | amt |  |  |  |  | Total Donation
  TotalDonationsUs80GCash |  | i | amt |  |  |  |  | Total Donations u/s 80G Cash
  TotalDonationsUs80GOtherMode |  | i | amt |  |  |  |  | Total Donations u/s 80G Other Mode
  TotalEligibleDonationsUs80G |  | i | amt |  |  |  |  | Eligible Amount of Donation
  Don100Percent |  | o |  |  |  |  |  | Don 100 Percent
    TotDon100Percent |  | i | amt |  |  |  |  | Total Don 100 Percent
    TotDon100PercentCash |  | i | amt |  |  |  |  | Total Don 100 Percent Cash
    TotDon100PercentOtherMode |  | i | amt |  |  |  |  | Total Don 100 Percent Other Mode
    TotEligibleDon100Percent |  | i | amt |  |  |  |  | Total Eligible Don 100 Percent
    DoneeWithPan |  | a | 1..0 |  |  |  | schedule80g-don100percent-doneewithpan | Donee
      DonationAmt |  | i | amt |  |  |  |  | Total Donation
      DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
      DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
      EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
      ArnNbr |  | s |  | @TEXT |  |  |  | ARN (Donation Reference Number)
      DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
      DoneeWithPanName |  | s |  | @TEXT |  |  |  | Name of Donee
      IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank
      TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
      AddressDetail |  | o |  |  |  |  |  | Address
        PinCode |  | i |  | @PIN |  |  |  | PIN Code
        AddrDetail |  | s |  | @TEXT |  |  |  | Address
        CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
        StateCode |  | s |  |  | @STATE |  |  | State
  Don100PercentApprReqd |  | o |  |  |  |  |  | Don 100 Percent Appr Reqd
    TotDon100PercentApprReqd |  | i | amt |  |  |  |  | Total Don 100 Percent Appr Reqd
    TotDon100PercentApprReqdCash |  | i | amt |  |  |  |  | Total Don 100 Percent Appr Reqd Cash
    TotDon100PercentApprReqdOtherMode |  | i | amt |  |  |  |  | Total Don 100 Percent Appr Reqd Other Mode
    TotEligibleDon100PercentApprReqd |  | i | amt |  |  |  |  | Total Eligible Don 100 Percent Appr Reqd
    DoneeWithPan |  | a | 1..0 |  |  |  | schedule80g-don100percentapprreqd-doneewithpan | Donee
      DonationAmt |  | i | amt |  |  |  |  | Total Donation
      DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
      DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
      EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
      ArnNbr |  | s |  | @TEXT |  |  |  | ARN (Donation Reference Number)
      DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
      DoneeWithPanName |  | s |  | @TEXT |  |  |  | Name of Donee
      IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank
      TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
      AddressDetail |  | o |  |  |  |  |  | Address
        PinCode |  | i |  | @PIN |  |  |  | PIN Code
        AddrDetail |  | s |  | @TEXT |  |  |  | Address
        CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
        StateCode |  | s |  |  | @STATE |  |  | State
  Don50PercentApprReqd |  | o |  |  |  |  |  | Don 50 Percent Appr Reqd
    TotDon50PercentApprReqd |  | i | amt |  |  |  |  | Total Don 50 Percent Appr Reqd
    TotDon50PercentApprReqdCash |  | i | amt |  |  |  |  | Total Don 50 Percent Appr Reqd Cash
    TotDon50PercentApprReqdOtherMode |  | i | amt |  |  |  |  | Total Don 50 Percent Appr Reqd Other Mode
    TotEligibleDon50PercentApprReqd |  | i | amt |  |  |  |  | Total Eligible Don 50 Percent Appr Reqd
    DoneeWithPan |  | a | 1..0 |  |  |  | schedule80g-don50percentapprreqd-doneewithpan | Donee
      DonationAmt |  | i | amt |  |  |  |  | Total Donation
      DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
      DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
      EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
      ArnNbr |  | s |  | @TEXT |  |  |  | ARN (Donation Reference Number)
      DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
      DoneeWithPanName |  | s |  | @TEXT |  |  |  | Name of Donee
      IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank
      TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
      AddressDetail |  | o |  |  |  |  |  | Address
        PinCode |  | i |  | @PIN |  |  |  | PIN Code
        AddrDetail |  | s |  | @TEXT |  |  |  | Address
        CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
        StateCode |  | s |  |  | @STATE |  |  | State
  Don50PercentNoApprReqd |  | o |  |  |  |  |  | Don 50 Percent No. Appr Reqd
    TotDon50PercentNoApprReqd |  | i | amt |  |  |  |  | Total Don 50 Percent No. Appr Reqd
    TotDon50PercentNoApprReqdCash |  | i | amt |  |  |  |  | Total Don 50 Percent No. Appr Reqd Cash
    TotDon50PercentNoApprReqdOtherMode |  | i | amt |  |  |  |  | Total Don 50 Percent No. Appr Reqd Other Mode
    TotEligibleDon50Percent |  | i | amt |  |  |  |  | Total Eligible Don 50 Percent
    DoneeWithPan |  | a | 1..0 |  |  |  | schedule80g-don50percentnoapprreqd-doneewithpan | Donee
      DonationAmt |  | i | amt |  |  |  |  | Total Donation
      DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
      DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
      EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible Amount of Donation
      ArnNbr |  | s |  | @TEXT |  |  |  | ARN (Donation Reference Number)
      DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
      DoneeWithPanName |  | s |  | @TEXT |  |  |  | Name of Donee
      IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code of the bank
      TransactionRefNum |  | s |  | @TEXT |  |  |  | Transaction reference number for UPI transfer
      AddressDetail |  | o |  |  |  |  |  | Address
        PinCode |  | i |  | @PIN |  |  |  | PIN Code
        AddrDetail |  | s |  | @TEXT |  |  |  | Address
        CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
        StateCode |  | s |  |  | @STATE |  |  | State
`;
