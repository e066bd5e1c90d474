// Message texts of the donation schedules 80G, 80GGA, 80GGC and RA, by field id.
import { DONEE_PAN_NOTE, G80_PAN_NOTES, GGC_PAN_NOTES, noteKey } from 'orvane-shared/lib/schedules/donations/notes';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { G80_TABLES, g80Rows, GGA_ROWS, GGC_ROWS, RA_ROWS, type TableLetter } from './ids';

const inTable = (t: TableLetter) => `in schedule 80G Table ${t}`;

export const DONATION_TEXTS = {
  name: (t: TableLetter) => `Please enter name of donee ${inTable(t)}`,
  pan: (t: TableLetter) => `Please enter PAN of donee  ${inTable(t)}`,
  panPattern: (t: TableLetter) => `Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  ${inTable(t)}`,
  panLength: 'Enter 10 digit valid Pan',
  doneeIsTaxpayer: 'Donee PAN cannot be same as assesse PAN or verification PAN',
  cashOnce: 'Please enter aggregate amount of donation made in cash to same Donee once',
  otherBlock: 'Same PAN cannot be entered in other block.',
  sameDonee: 'Donation to same donee cannot be entered more than once, kindly enter gross amount of donation or enter different ARN, if applicable.',
  address: (t: TableLetter) => `Please enter address of donee  ${inTable(t)}`,
  city: (t: TableLetter) => `Please enter city/town/district of donee  ${inTable(t)}`,
  state: (t: TableLetter) => `Please select state of donee ${inTable(t)}`,
  pin: (t: TableLetter) => `Please enter pin code of donee  ${inTable(t)}`,
  pinInvalid: (t: TableLetter) => `Please enter a 6 digit valid Pin Code  ${inTable(t)}`,
  cashMissing: (t: TableLetter) => `Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode ${inTable(t)}`,
  cashLimit: 'Aggregate donation in cash against one PAN cannot exceed Rs. 2000',
  cashTwice: "Same PAN cannot be entered for 'Donation in cash' in Schedule 80G",
  otherMissing: (t: TableLetter) => `Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode'  ${inTable(t)}`,
  // Table D's text names table A, as the form's own does.
  noAmount: (t: TableLetter) => `Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode  ${inTable(t === 'D' ? 'A' : t)}`,
  ifscMissing: "please enter 'your bank IFSC from which contribution is made'",
  ifscPattern: 'please enter correct IFS code of the bank',
  ifscUnknown: 'The IFS Code should be validated against the RBI List.',
  reference: (t: TableLetter) =>
    t === 'D'
      ? 'Transaction Reference number for UPI transfer or Cheque number/ IMPS/NEFT/RTGS'
      : "please enter 'Transaction Reference number/Cheque number/IMPS/NEFT/RTGS' of contribution transaction",
  referencePattern: 'Please enter valid Transaction Reference number',

  ggaClause: 'Please select relevant clause from Drop-Down in Schedule 80GGA',
  ggaName: 'Please enter name of donee in Schedule 80GGA',
  ggaAddress: 'Please enter address of donee in Schedule 80GGA',
  ggaCity: 'Please enter city/town/district of donee in Schedule 80GGA',
  ggaPin: 'Please enter pin code of donee in Schedule 80GGA.',
  ggaPinLength: 'Pin code should be exactly 6 digits in schedule 80GGA.',
  ggaPinPattern: 'Please enter a 6 digit valid Pin Code in Schedule 80GGA',
  ggaPan: 'Please enter PAN of donee.',
  ggaPanLength: 'Enter 10 digit valid Pan in Schedule 80GGA',
  ggaPanPattern: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in Schedule 80GGA.',
  ggaTwice: 'Please enter aggregate amount of donation made in cash to same donee once',
  ggaNoAmount: "Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode in Schedule 80GGA'",

  ggcDate: "Please select 'date of contribution'",
  ggcAfterToday: 'Date cannot be after system date',
  ggcOutsideYear: 'Date of contribution should be within the financial year.',
  ggcCashMissing: "Enter the amount of Contribution either in field 'Contribution in cash' or 'Contribution in other mode in schedule 80GGC'",
  ggcOtherMissing: "Enter the amount of Contribution either in field 'Contribution in cash' or 'Contribution in other mode'",
  ggcNoAmount: "Enter the amount of contribution either in field 'contribution in cash ' or 'contribution in other mode'",
  ggcIfscMissing: "Please enter 'your bank IFSC from which Contribution is made'",
  ggcIfscPattern:
    'IFSC Code should be exactly 11 characters, First 4 characters should be alphabets, 5th character must be zero (0) and remaining 6 should be either numeric or alphabets.',
  ggcIfscUnknown: 'Please enter a valid IFSC',
  ggcReference: "Please enter 'Transaction Reference number for UPI transfer or Cheque number/IMPS/NEFT/RTGS' of the contribution",
  ggcReferencePattern: 'Please Enter Valid Input',
  ggcPartyName: 'Please enter name of Political Party in schedule 80GGC',
  ggcPartyPan: 'Please enter PAN of Political Party in schedule 80GGC',
  ggcPartyPanPattern: 'PAN of the political party is invalid in schedule 80GGC.',
  partyIsTaxpayer: 'Political party PAN cannot be same as assesse PAN or verification PAN',

  raName: 'Please enter name of donee in Schedule 80RA',
  raAddress: 'Please enter address of donee in Schedule 80RA.',
  raCity: 'Please enter city/town/district of donee in Schedule 80RA.',
  raPin: 'Please enter pin code of donee in Schedule 80RA.',
  raPinInvalid: 'Please enter a 6 digit valid Pin Code in Schedule 80RA.',
  raPan: 'Please enter PAN of donee in Schedule 80RA.',
  raPanPattern: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in Schedule 80RA',
  raNoAmount: "Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode' in Schedule 80RA",
};

const T = DONATION_TEXTS;
/** Cross-field messages of a donee PAN; table D scans its own rows by reference number too. */
export const panMessages = (t: TableLetter) => (t === 'D' ? [T.doneeIsTaxpayer, T.sameDonee, T.cashOnce, T.otherBlock] : [T.doneeIsTaxpayer, T.cashOnce, T.otherBlock]);

const g80 = (t: TableLetter, rows: string): Record<string, FieldMessagesSpec> => ({
  [`${rows}.DoneeWithPanName`]: { b: { 0: T.name(t) } },
  [`${rows}.DoneePAN`]: { b: { 0: T.pan(t), 3: T.panPattern(t), ...(t === 'A' || t === 'B' ? { 2: T.panLength } : {}) }, v: panMessages(t) },
  [`${rows}.AddressDetail.AddrDetail`]: { b: { 0: T.address(t) } },
  [`${rows}.AddressDetail.CityOrTownOrDistrict`]: { b: { 0: T.city(t) } },
  [`${rows}.AddressDetail.StateCode`]: { b: { 0: T.state(t) } },
  [`${rows}.AddressDetail.PinCode`]: { b: { 0: T.pin(t), 1: T.pinInvalid(t), 2: T.pinInvalid(t), 3: T.pinInvalid(t) } },
  [`${rows}.DonationAmtCash`]: { b: { 0: T.cashMissing(t) }, v: [T.cashMissing(t), T.cashLimit, T.cashTwice] },
  [`${rows}.DonationAmtOtherMode`]: { b: { 0: T.otherMissing(t) }, v: [T.noAmount(t)] },
  [`${rows}.IFSCCode`]: { b: { 0: T.ifscMissing, 3: T.ifscPattern }, v: [T.ifscUnknown] },
  [`${rows}.TransactionRefNum`]: { b: { 0: T.reference(t), 3: T.referencePattern } },
});

export const DONATION_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.assign({}, ...G80_TABLES.map((t) => g80(t.cls, g80Rows(t.key)))),
  [`${GGA_ROWS}.RelevantClauseUndrDedClaimed`]: { b: { 0: T.ggaClause, 4: T.ggaClause } },
  [`${GGA_ROWS}.NameOfDonee`]: { b: { 0: T.ggaName } },
  [`${GGA_ROWS}.AddressDetail.AddrDetail`]: { b: { 0: T.ggaAddress } },
  [`${GGA_ROWS}.AddressDetail.CityOrTownOrDistrict`]: { b: { 0: T.ggaCity } },
  [`${GGA_ROWS}.AddressDetail.PinCode`]: { b: { 0: T.ggaPin, 1: T.ggaPinLength, 2: T.ggaPinLength, 3: T.ggaPinPattern } },
  [`${GGA_ROWS}.DoneePAN`]: { b: { 0: T.ggaPan, 2: T.ggaPanLength, 3: T.ggaPanPattern }, v: [T.doneeIsTaxpayer, T.ggaTwice] },
  [`${GGA_ROWS}.DonationAmtCash`]: { v: [T.ggaNoAmount] },
  [`${GGA_ROWS}.DonationAmtOtherMode`]: { v: [T.ggaNoAmount] },
  [`${GGC_ROWS}.DonationDate`]: { b: { 0: T.ggcDate }, v: [T.ggcAfterToday, T.ggcOutsideYear] },
  [`${GGC_ROWS}.DonationAmtCash`]: { b: { 0: T.ggcCashMissing } },
  [`${GGC_ROWS}.DonationAmtOtherMode`]: { b: { 0: T.ggcOtherMissing }, v: [T.ggcNoAmount] },
  [`${GGC_ROWS}.IFSCCode`]: { b: { 0: T.ggcIfscMissing, 3: T.ggcIfscPattern }, v: [T.ggcIfscUnknown] },
  [`${GGC_ROWS}.TransactionRefNum`]: { b: { 0: T.ggcReference, 3: T.ggcReferencePattern } },
  [`${GGC_ROWS}.PoliticalPartyName`]: { b: { 0: T.ggcPartyName } },
  [`${GGC_ROWS}.PoliticalPartyPAN`]: { b: { 0: T.ggcPartyPan, 3: T.ggcPartyPanPattern }, v: [T.partyIsTaxpayer] },
  [`${RA_ROWS}.NameOfDonee`]: { b: { 0: T.raName } },
  [`${RA_ROWS}.AddressDetail.AddrDetail`]: { b: { 0: T.raAddress } },
  [`${RA_ROWS}.AddressDetail.CityOrTownOrDistrict`]: { b: { 0: T.raCity } },
  [`${RA_ROWS}.AddressDetail.PinCode`]: { b: { 0: T.raPin, 1: T.raPinInvalid, 2: T.raPinInvalid, 3: T.raPinInvalid } },
  [`${RA_ROWS}.DoneePAN`]: { b: { 0: T.raPan, 3: T.raPanPattern }, v: [T.doneeIsTaxpayer] },
  [`${RA_ROWS}.DonationAmtCash`]: { v: [T.raNoAmount] },
  [`${RA_ROWS}.DonationAmtOtherMode`]: { v: [T.raNoAmount] },
};

export const DONATION_NOTES: Record<string, string> = {
  ...G80_PAN_NOTES,
  [noteKey(`${RA_ROWS}.DoneePAN`)]: DONEE_PAN_NOTE,
  ...GGC_PAN_NOTES,
};
