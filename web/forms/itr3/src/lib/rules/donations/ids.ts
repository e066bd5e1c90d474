// Field ids of the donation schedules 80G, 80GGA, 80GGC and RA.
import type { DonationClass } from '../../../../../../shared/src/lib/schedules/donations/donations';

export type TableLetter = DonationClass;

export const G80 = 'Schedule80G';
/** The four 80G tables by class: key and the keys of their totals. */
export const G80_TABLES: ReadonlyArray<{ letter: TableLetter; key: string; cash: string; other: string; total: string; eligible: string }> = [
  { letter: 'A', key: 'Don100Percent', cash: 'TotDon100PercentCash', other: 'TotDon100PercentOtherMode', total: 'TotDon100Percent', eligible: 'TotEligibleDon100Percent' },
  { letter: 'B', key: 'Don50PercentNoApprReqd', cash: 'TotDon50PercentNoApprReqdCash', other: 'TotDon50PercentNoApprReqdOtherMode', total: 'TotDon50PercentNoApprReqd', eligible: 'TotEligibleDon50Percent' },
  { letter: 'C', key: 'Don100PercentApprReqd', cash: 'TotDon100PercentApprReqdCash', other: 'TotDon100PercentApprReqdOtherMode', total: 'TotDon100PercentApprReqd', eligible: 'TotEligibleDon100PercentApprReqd' },
  { letter: 'D', key: 'Don50PercentApprReqd', cash: 'TotDon50PercentApprReqdCash', other: 'TotDon50PercentApprReqdOtherMode', total: 'TotDon50PercentApprReqd', eligible: 'TotEligibleDon50PercentApprReqd' },
];
export const g80Rows = (key: string) => `${G80}.${key}.DoneeWithPan`;
export const g80Total = (key: string, f: string) => `${G80}.${key}.${f}`;
export const G80_GRAND = {
  cash: `${G80}.TotalDonationsUs80GCash`, other: `${G80}.TotalDonationsUs80GOtherMode`,
  total: `${G80}.TotalDonationsUs80G`, eligible: `${G80}.TotalEligibleDonationsUs80G`,
} as const;

export const GGA = 'Schedule80GGA';
export const GGA_ROWS = `${GGA}.DonationDtlsSciRsrchRuralDev`;
export const GGA_TOTALS = {
  cash: `${GGA}.TotalDonationAmtCash80GGA`, other: `${GGA}.TotalDonationAmtOtherMode80GGA`,
  total: `${GGA}.TotalDonationsUs80GGA`, eligible: `${GGA}.TotalEligibleDonationAmt80GGA`,
} as const;

export const GGC = 'Schedule80GGC';
export const GGC_ROWS = `${GGC}.Schedule80GGCDetails`;
export const GGC_TOTALS = {
  cash: `${GGC}.TotalDonationAmtCash80GGC`, other: `${GGC}.TotalDonationAmtOtherMode80GGC`,
  total: `${GGC}.TotalDonationsUs80GGC`, eligible: `${GGC}.TotalEligibleDonationAmt80GGC`,
} as const;

export const RA = 'Schedule80RA';
export const RA_ROWS = `${RA}.DonationDtlsRsrchAssctn`;
export const RA_TOTALS = {
  cash: `${RA}.TotalDonationAmtCash80RA`, other: `${RA}.TotalDonationAmtOtherMode80RA`,
  total: `${RA}.TotalDonationsUs80RA`, eligible: `${RA}.TotalEligibleDonationAmt80RA`,
} as const;

export const DONATION_SCHEDULES = [G80, GGA, GGC, RA] as const;

/** The taxpayer's and the verifier's PAN, which no donee may have. */
export const OWN_PANS = { pan: 'PartA_GEN1.PersonalInfo.PAN', verifier: 'Verification.Declaration.AssesseeVerPAN' } as const;
