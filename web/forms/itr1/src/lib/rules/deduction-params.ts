// ITR-1's parameters for the shared Chapter VI-A and donation arithmetic.
import {
  CHAPTER_VIA_2026_27, DEDUCTION_CHECKS_2026_27, DONATIONS_2026_27, HEALTH_80D_2026_27,
  type ChapterVIAParams, type DeductionCheckParams, type DonationParams, type Health80DCaps,
} from 'orvane-shared';

export const ITR1_CHAPTER_VIA: ChapterVIAParams = {
  ...CHAPTER_VIA_2026_27,
  // 80CCH: 46.2 % of salary in both regimes.
  cch: { ...CHAPTER_VIA_2026_27.cch, rates: { old: 0.462, new: 0.462 } },
  // A claim with no user type chosen yet is held to the lower cap.
  ddbCapWithoutType: 40000,
  // 80EEA gives way while 80EE allows anything.
  houseLoans: 'eeFirst',
};

export const ITR1_HEALTH_80D: Health80DCaps = HEALTH_80D_2026_27;

/** The employer categories whose 80CCD(1) reads the salary (the rest read gross total income). */
export const SALARIED_CATEGORIES: readonly string[] = ['PSU', 'SGOV', 'CGOV', 'OTH'];

export const ITR1_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: false,
  limitSections: ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE',
    '80CCH', '80EEA', '80EEB', '80GGA', '80GGC', '80TTA', '80TTB', '80U'],
  ggcTotalCapped: false,
};

export const ITR1_DEDUCTION_CHECKS: DeductionCheckParams = DEDUCTION_CHECKS_2026_27;
