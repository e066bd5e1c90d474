// Message texts of the donation schedules 80G, 80GGA and 80GGC, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const TABLE_NAME = { A: '', B: ' in Table B of Schedule 80G', C: ' in Table C of Schedule 80G', D: ' in Table D of Schedule 80G' } as const;
export type TableClass = keyof typeof TABLE_NAME;

export const DONATION_TEXTS = {
  doneeIsTaxpayer: 'Donee PAN cannot be same as assesse PAN or verification PAN',
  otherType: 'Same PAN cannot be entered for different donation type',
  sameDonee: 'Donation to same donee cannot be entered more than once, kindly enter gross amount of donation or enter different ARN, if applicable.',
  sameDoneeSave: 'Please enter aggregate amount of donation made in cash to same donee once',
  panMissing: (c: TableClass) => (c === 'A' ? 'Please enter PAN of donee  in schedule 80G Table A' : `Please enter PAN of donee${TABLE_NAME[c]}`),
  panInvalid: (c: TableClass) =>
    `Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet ${c === 'A' ? ' in schedule 80G Table A' : TABLE_NAME[c].trimStart()}`,
  noAmount: (c: TableClass) => `Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode'${TABLE_NAME[c]}`,
  cashLimit: 'Aggregate donation in cash against one PAN cannot exceed Rs. 2000',
  cashTwice: "Same PAN cannot be entered for 'Donation in cash'",
  reference: "please enter 'Transaction Reference number/Cheque number/IMPS/NEFT/RTGS' of contribution transaction",
  ifscMissing: "please enter 'your bank IFSC from which contribution is made'",
  ifscUnknown: 'please enter correct IFS code of the bank.',
  ggaTwice: 'Multiple donations against same PAN should not be allowed',
  ggaNoAmount: "Enter the amount of donation either in field 'Donation in cash' or 'Donation in other mode in Schedule 80GGA'",
  ggcAfterToday: 'Date cannot be after system date',
  ggcOutsideYear: 'Date of contribution should be within the financial year.',
  partyIsTaxpayer: 'Political party PAN cannot be same as assesse PAN or verification PAN',
  ggcIfsc: 'Please enter a valid IFSC',
  ggcNoAmountCash: "Enter the amount of contribution either in field ''contribution in cash'' or ''contribution in other mode in schedule 80GGC''",
  ggcNoAmountOther: "Enter the amount of contribution either in field ''contibution in cash '' or ''contibution in other mode''",
};

const T = DONATION_TEXTS;
const TABLES: ReadonlyArray<[TableClass, string]> = [['A', 'Don100Percent'], ['B', 'Don50PercentNoApprReqd'], ['C', 'Don100PercentApprReqd'], ['D', 'Don50PercentApprReqd']];
const row = (key: string, f: string) => `Schedule80G.${key}.DoneeWithPan.${f}`;

export const DONATION_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.fromEntries(TABLES.flatMap(([c, key]) => [
    [row(key, 'DoneePAN'), { b: { 0: T.panMissing(c), 3: T.panInvalid(c) }, v: [T.doneeIsTaxpayer, T.otherType, ...(c === 'D' ? [T.sameDonee, T.sameDoneeSave] : [])] }],
    [row(key, 'DonationAmtCash'), { v: [T.noAmount(c), T.cashLimit, T.cashTwice] }],
    [row(key, 'DonationAmtOtherMode'), { v: [T.noAmount(c)] }],
    [row(key, 'TransactionRefNum'), { b: { 0: T.reference } }],
    [row(key, 'IFSCCode'), { b: { 0: T.ifscMissing }, v: [T.ifscUnknown] }],
  ])),
  'Schedule80GGA.DonationDtlsSciRsrchRuralDev.DoneePAN': { v: [T.doneeIsTaxpayer, T.ggaTwice] },
  'Schedule80GGA.DonationDtlsSciRsrchRuralDev.DonationAmtCash': { v: [T.ggaNoAmount] },
  'Schedule80GGA.DonationDtlsSciRsrchRuralDev.DonationAmtOtherMode': { v: [T.ggaNoAmount] },
  'Schedule80GGC.Schedule80GGCDetails.DonationDate': { v: [T.ggcAfterToday, T.ggcOutsideYear] },
  'Schedule80GGC.Schedule80GGCDetails.PoliticalPartyPAN': { v: [T.partyIsTaxpayer] },
  'Schedule80GGC.Schedule80GGCDetails.IFSCCode': { v: [T.ggcIfsc] },
  'Schedule80GGC.Schedule80GGCDetails.DonationAmtCash': { v: [T.ggcNoAmountCash] },
  'Schedule80GGC.Schedule80GGCDetails.DonationAmtOtherMode': { v: [T.ggcNoAmountOther] },
};
