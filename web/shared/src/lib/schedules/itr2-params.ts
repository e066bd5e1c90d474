// ITR-2's parameters for the shared Chapter VI-A and donation arithmetic: ITR-2's rules
// and the shared arithmetic's tests read them from here.
import type { ChapterVIAParams, DeductionCheckParams } from './deductions/sections';
import type { Health80DCaps } from './deductions/schedules';
import type { DonationParams } from './donations/donations';
import { CHAPTER_VIA_2026_27, CONTRIBUTION_YEAR_2026_27, DEDUCTION_CHECKS_2026_27, DONATIONS_2026_27, HEALTH_80D_2026_27 } from './year-2026-27';

export const ITR2_CHAPTER_VIA: ChapterVIAParams = {
  ...CHAPTER_VIA_2026_27,
  // Old regime: 60 % of the salary other than the Agniveer fund's; new regime: that fund's amount itself.
  cch: { ...CHAPTER_VIA_2026_27.cch, rates: { old: 0.6, new: 1 } },
  ddbCapWithoutType: 0,
  // Each schedule is hidden while the other carries interest.
  houseLoans: 'eachExcludesOther',
};

/** An HUF's 80D is capped at half. */
export const ITR2_CHAPTER_VIA_HUF: ChapterVIAParams = { ...ITR2_CHAPTER_VIA, d80Cap: 50000 };

export const ITR2_HEALTH_80D: Health80DCaps = HEALTH_80D_2026_27;

export const ITR2_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: true,
  limitSections: ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB',
    '80GGA', '80GGC', '80QQB', '80RRB', '80TTA', '80TTB', '80U', '80CCH'],
  ggcTotalCapped: true,
};

export const ITR2_DEDUCTION_CHECKS: DeductionCheckParams = DEDUCTION_CHECKS_2026_27;

export const ITR2_CONTRIBUTION_YEAR = CONTRIBUTION_YEAR_2026_27;
