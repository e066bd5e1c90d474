// The Chapter VI-A and donation records of the returns that key Schedule VI-A by the schema:
// the year's figures and the rules these returns decide alike.
import type { ChapterVIAParams, DeductionCheckParams } from '../sections';
import type { Health80DCaps } from '../schedules';
import type { DonationParams } from '../../donations/donations';
import { CHAPTER_VIA_2026_27, CONTRIBUTION_YEAR_2026_27, DEDUCTION_CHECKS_2026_27, DONATIONS_2026_27, HEALTH_80D_2026_27 } from '../../year-2026-27';

export const SCHEDULE_VIA_RECORD: ChapterVIAParams = {
  ...CHAPTER_VIA_2026_27,
  // Old regime: 60 % of the salary other than the Agniveer fund's; new regime: that fund's amount itself.
  cch: { ...CHAPTER_VIA_2026_27.cch, rates: { old: 0.6, new: 1 } },
  ddbCapWithoutType: 0,
  // Each schedule is hidden while the other carries interest.
  houseLoans: 'eachExcludesOther',
};

/** An HUF's 80D is capped at half. */
export const SCHEDULE_VIA_RECORD_HUF: ChapterVIAParams = { ...SCHEDULE_VIA_RECORD, d80Cap: 50000 };

export const SCHEDULE_VIA_HEALTH_80D: Health80DCaps = HEALTH_80D_2026_27;

export const SCHEDULE_VIA_CHECKS: DeductionCheckParams = DEDUCTION_CHECKS_2026_27;

export const SCHEDULE_VIA_CONTRIBUTION_YEAR = CONTRIBUTION_YEAR_2026_27;

/** The allowed sections of Parts B, CA and D that reduce the 80G qualifying limit. */
export const LIMIT_SECTIONS: readonly string[] = ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB',
  '80GGA', '80GGC', '80QQB', '80RRB', '80TTA', '80TTB', '80U', '80CCH'];

/** Halves of B and D rounded half up; 80GGC's total capped as well as each row. */
export const SCHEDULE_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: true,
  limitSections: LIMIT_SECTIONS,
  ggcTotalCapped: true,
};
