// Section 80G: the one donee table, its category totals and the section's amounts.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import { VIA } from './deductions.ids';

const G = VIA + 'Sec80G.';
const ROWS = G + 'Schedule80GAllinOne.DoneeWithPan';
const TOT = G + 'Schedule80GAllinOne.Total_Donations.';

export type DonationCategory = '100N' | '50N' | '100Y' | '50Y';

/** The categories in the order of the totals table, with their total groups and item-card copies. */
export const CATEGORIES: ReadonlyArray<{ code: DonationCategory; cls: 'A' | 'B' | 'C' | 'D'; group: string; cash: string; other: string; total: string; eligible: string; card: string }> = [
  { code: '100N', cls: 'A', group: 'Don100Percent', cash: 'TotDon100PercentCash', other: 'TotDon100PercentOtherMode', total: 'TotDon100Percent', eligible: 'TotEligibleDon100Percent', card: 'TotEligibleDon100Percent_Dummy1' },
  { code: '50N', cls: 'B', group: 'Don50PercentNoApprReqd', cash: 'TotDon50PercentNoApprReqdCash', other: 'TotDon50PercentNoApprReqdOtherMode', total: 'TotDon50PercentNoApprReqd', eligible: 'TotEligibleDon50Percent', card: 'TotEligibleDon50Percent_Dummy1' },
  { code: '100Y', cls: 'C', group: 'Don100PercentApprReqd', cash: 'TotDon100PercentApprReqdCash', other: 'TotDon100PercentApprReqdOtherMode', total: 'TotDon100PercentApprReqd', eligible: 'TotEligibleDon100PercentApprReqd', card: 'TotEligibleDon100PercentApprReqd_Dummy1' },
  { code: '50Y', cls: 'D', group: 'Don50PercentApprReqd', cash: 'TotDon50PercentApprReqdCash', other: 'TotDon50PercentApprReqdOtherMode', total: 'TotDon50PercentApprReqd', eligible: 'TotEligibleDon50PercentApprReqd', card: 'TotEligibleDon50PercentApprReqd_Dummy1' },
];

/** A category total's id: `field` is one of the group's four names. */
export const categoryTotal = (group: string, field: string) => `${TOT}${group}.${field}`;
export const cardCopy = (card: string) => G + card;

export const G80 = {
  rows: ROWS,
  type: ROWS + '.DonationType_Dummy1',
  limitFlag: ROWS + '.QualifyingLimit_Dummy1',
  percent: ROWS + '.DonationEntitled_Dummy1',
  pan: ROWS + '.DoneePAN',
  name: ROWS + '.DoneeWithPanName',
  address: ROWS + '.AddressDetail.',
  pin: ROWS + '.AddressDetail.PinCode',
  state: ROWS + '.AddressDetail.StateCode',
  arn: ROWS + '.ArnNbr',
  group: ROWS + '.GrpAmt',
  cash: ROWS + '.GrpAmt.DonationAmtCash',
  other: ROWS + '.GrpAmt.DonationAmtOtherMode',
  reference: ROWS + '.GrpAmt.TransactionRefNum',
  ifsc: ROWS + '.GrpAmt.IFSCCode',
  rowTotal: ROWS + '.GrpAmt.DonationAmt',
  rowEligible: ROWS + '.GrpAmt.EligibleDonationAmt',
  allCash: categoryTotal('AllDonationsTotal', 'TotalDonationsUs80GCash'),
  allOther: categoryTotal('AllDonationsTotal', 'TotalDonationsUs80GOtherMode'),
  allTotal: categoryTotal('AllDonationsTotal', 'TotalDonationsUs80G'),
  allEligible: categoryTotal('AllDonationsTotal', 'TotalEligibleDonationsUs80G'),
} as const;

export const VERIFIER_PAN = 'Verification.Declaration.AssesseeVerPAN';

/** The donee's address block: only the state follows the PIN. */
export const DONEE_ADDRESS: AddressSpec = {
  base: ROWS + '.AddressDetail.',
  table: ROWS,
  without: ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CountryCode', 'ZipCode'],
  texts: {},
  required: { always: ['CityOrTownOrDistrict', 'StateCode', 'PinCode'] },
};

