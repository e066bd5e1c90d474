// ITR-4's record for the shared Chapter VI-A limits: the year's figures and
// what this form decides on top of them.
import type { ChapterVIAParams } from 'orvane-shared/lib/schedules/deductions/sections';
import { CHAPTER_VIA_2026_27, DONATIONS_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import type { DonationParams } from 'orvane-shared/lib/schedules/donations/donations';

export const ITR4_CHAPTER_VIA: ChapterVIAParams = {
  ...CHAPTER_VIA_2026_27,
  // 80CCH reads the salary under section 17(1) at the same share in both regimes.
  cch: { ...CHAPTER_VIA_2026_27.cch, rates: { old: 0.462, new: 0.462 } },
  // 80DDB needs a type of user: without one (or with a code outside the list) nothing is allowed.
  ddbCapWithoutType: 0,
  // 80EEA is closed once 80EE allows something.
  houseLoans: 'eeFirst',
  // 80GG's quarter is taken of what the deductions other than 80CCH leave.
  ggOthersLeaveOut: ['80CCH'],
};

/** Employment categories whose 80CCD(1) limit is a share of salary; the pensioners' and "NA" take a share of GTI. */
export const CCD1_ON_SALARY = ['CGOV', 'SGOV', 'PSU', 'OTH'];
export const CCD1_ON_INCOME = ['PE', 'PESG', 'PEPS', 'PEO', 'NA'];

/** The working values that remember a typed claim, by section: the item node's last id part. */
export const REMEMBERED_TYPED = ['80CCD1', '80CCD1B', '80CCD2', '80DDB', '80TTA', '80TTB', '80CCH'] as const;

/**
 * ITR-4's record for the shared donation arithmetic: halves rounded half up; the
 * qualifying limit reduced by every other eligible amount (80CCH and 80GGC with
 * them) and the claimed rent up to 60,000; only 80GGC's schedule total capped.
 */
export const ITR4_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: true,
  limitSections: ['80C', '80CCC', '80CCH', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB',
    '80GGC', '80TTA', '80TTB', '80U'],
  ggcTotalCapped: true,
};
