// The texts of 80G, 80GG and 80GGC.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { G80 } from '../rules/donations-80g.ids';

const VIA = 'Total_Deductions.ScheduleVIA.';
const GGC = VIA + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails.';
const EITHER = "Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode'";

export const DONATION_MESSAGES: Record<string, FieldMessagesSpec> = {
  [G80.pan]: {
    b: { 0: 'Please enter PAN of Donee', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet' },
    v: [
      'Donee PAN cannot be same as assessee PAN or verification PAN',
      '',
      "Donation to same donee cannot be entered more than once, kindly enter gross amount of donation or enter different ARN, if applicable.'",
      'Same PAN cannot be entered for different donation type',
    ],
  },
  [G80.name]: { b: { 0: 'Please enter name of Donee' } },
  [G80.address + 'AddrDetail']: { b: { 0: 'Please enter address of Donee' } },
  [G80.address + 'CityOrTownOrDistrict']: { b: { 0: 'Please enter city/town/district of Donee' } },
  [G80.pin]: { b: { 0: 'Please enter pin code of Donee', 3: 'Please enter a 6 digit valid Pin Code' } },
  [G80.cash]: { b: { 0: EITHER }, v: [EITHER, "Same PAN cannot be entered for 'Donation in cash'"] },
  [G80.other]: { b: { 0: EITHER }, v: [EITHER] },
  [G80.reference]: { b: { 0: "please enter 'Transaction Reference number/Cheque number/IMPS/NEFT/RTGS' of Contribution  transaction" } },
  [G80.ifsc]: { b: { 0: "please enter ''your bank IFSC from which Contribution  is made''" }, v: ['Please enter a valid IFSC in Bank Details.'] },
  [VIA + 'Sec80GG.Form10BAAckNum']: {
    b: { 0: 'Please enter Acknowledgement number of Form 10BA filed for AY 2026-27', 3: 'Please enter valid Acknowledgement number of Form 10BA' },
    v: ['80GG amount shall be more than 0 when acknowledgement no. of form 10BA is provided'],
  },
  [GGC + 'DonationDate']: {
    b: { 0: "please select 'date of Contribution '", 3: 'Please enter valid date in valid format' },
    v: ['Date of contribution cannot be before 01/04/2025.', 'Date of contribution cannot be more than 31/03/2026'],
  },
  [GGC + 'ContributionAmountGrp.DonationAmtCash']: {
    b: { 0: "Enter the amount of contribution either in field 'contribution in cash' or 'contribution in other mode in schedule 80GGC'" },
  },
  [GGC + 'ContributionAmountGrp.DonationAmtOtherMode']: {
    b: { 0: "Enter the amount of contribution either in field 'contribution in cash' or 'contribution in other mode'" },
  },
  [GGC + 'ContributionAmountGrp.DonationAmt']: { b: { 3: 'Total Contribution is not valid' } },
  [GGC + 'PoliticalPartyName']: { b: { 0: 'Please enter name of Political Party in schedule 80GGC' } },
  [GGC + 'PoliticalPartyPAN']: {
    b: {
      0: 'Please enter PAN of Political Party in schedule 80GGC',
      3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule 80GGC.',
    },
    v: ['Political party PAN cannot be same as assesse PAN or verification PAN'],
  },
  [GGC + 'TransactionRefNum']: { b: { 0: "Please enter 'Transaction Reference number/Cheque number/IMPS/NEFT/RTGS' of contribution transaction" } },
  [GGC + 'IFSCCode']: { b: { 0: "please enter 'your bank IFSC from which contribution is made'", 3: 'The IFS Code should be validated against the RBI List.' } },
};
