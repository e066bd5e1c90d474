// Field ids of the donation schedules 80G, 80GGA, 80GGC and 80RA as the returns lay them
// out: the same tables and totals in every form that has the schedule.
import type { DonationClass } from './donations';

export const G80 = 'Schedule80G';
/** The four 80G tables by class: key and the keys of their totals. */
export const G80_TABLES: ReadonlyArray<{ cls: DonationClass; key: string; cash: string; other: string; total: string; eligible: string }> = [
  { cls: 'A', key: 'Don100Percent', cash: 'TotDon100PercentCash', other: 'TotDon100PercentOtherMode', total: 'TotDon100Percent', eligible: 'TotEligibleDon100Percent' },
  { cls: 'B', key: 'Don50PercentNoApprReqd', cash: 'TotDon50PercentNoApprReqdCash', other: 'TotDon50PercentNoApprReqdOtherMode', total: 'TotDon50PercentNoApprReqd', eligible: 'TotEligibleDon50Percent' },
  { cls: 'C', key: 'Don100PercentApprReqd', cash: 'TotDon100PercentApprReqdCash', other: 'TotDon100PercentApprReqdOtherMode', total: 'TotDon100PercentApprReqd', eligible: 'TotEligibleDon100PercentApprReqd' },
  { cls: 'D', key: 'Don50PercentApprReqd', cash: 'TotDon50PercentApprReqdCash', other: 'TotDon50PercentApprReqdOtherMode', total: 'TotDon50PercentApprReqd', eligible: 'TotEligibleDon50PercentApprReqd' },
];
export const g80Rows = (key: string) => `${G80}.${key}.DoneeWithPan`;
export const g80Total = (key: string, f: string) => `${G80}.${key}.${f}`;
export const G80_GRAND = {
  cash: `${G80}.TotalDonationsUs80GCash`, other: `${G80}.TotalDonationsUs80GOtherMode`,
  total: `${G80}.TotalDonationsUs80G`, eligible: `${G80}.TotalEligibleDonationsUs80G`,
} as const;

/** The totals of a table of donations under one section, by the section's suffix. */
const sectionTotals = (schedule: string, section: string) => ({
  cash: `${schedule}.TotalDonationAmtCash${section}`, other: `${schedule}.TotalDonationAmtOtherMode${section}`,
  total: `${schedule}.TotalDonationsUs${section}`, eligible: `${schedule}.TotalEligibleDonationAmt${section}`,
}) as const;

export const GGA = 'Schedule80GGA';
export const GGA_ROWS = `${GGA}.DonationDtlsSciRsrchRuralDev`;
export const GGA_TOTALS = sectionTotals(GGA, '80GGA');

export const GGC = 'Schedule80GGC';
export const GGC_ROWS = `${GGC}.Schedule80GGCDetails`;
export const GGC_TOTALS = sectionTotals(GGC, '80GGC');

export const RA = 'Schedule80RA';
export const RA_ROWS = `${RA}.DonationDtlsRsrchAssctn`;
export const RA_TOTALS = sectionTotals(RA, '80RA');
