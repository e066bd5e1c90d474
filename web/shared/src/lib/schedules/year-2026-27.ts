// The statutory figures of Chapter VI-A for the assessment year 2026-27 that every form
// shares. A form spreads these into its own parameter record and adds what only it decides.
import { AY_2026_27 } from '../tax/year';
import type { ChapterVIAParams, DeductionCheckParams } from './deductions/sections';
import type { Health80DCaps } from './deductions/schedules';
import type { DonationParams } from './donations/donations';

/** Everything but how a form rounds, orders and reads the few rules the forms differ in. */
export const CHAPTER_VIA_2026_27: Omit<ChapterVIAParams, 'cch' | 'ddbCapWithoutType' | 'houseLoans'> & {
  cch: Omit<ChapterVIAParams['cch'], 'rates'>;
} = {
  newRegimeSections: ['80CCD2', '80CCH'],
  group80C: 150000,
  ccd1Rates: { salary: 0.1, income: 0.2 },
  ccd1bCap: 50000,
  ccd2Rates: {
    old: { PSU: 0.1, OTH: 0.1, CGOV: 0.14, SGOV: 0.14 },
    new: { PSU: 0.14, OTH: 0.14, CGOV: 0.14, SGOV: 0.14 },
  },
  cch: { classes: ['CGOV'], bornFrom: '1999-03-31', bornTo: '2009-04-01', cap: 288000 },
  d80Cap: 100000,
  disability: { '1': 75000, '2': 125000 },
  ddbCaps: { '1': 40000, '2': 100000 },
  eeCap: 50000,
  eeaCap: 150000,
  eebCap: 150000,
  gg: { cap: 60000, capWithHra: 55000, share: 0.25, rentOver: 0.1 },
  ttaCap: 10000,
  ttbCap: 50000,
};

export const HEALTH_80D_2026_27: Health80DCaps = { side: 25000, seniorSide: 50000, total: 100000 };

export const DEDUCTION_CHECKS_2026_27: DeductionCheckParams = {
  loanWindows: {
    '80E': { from: '', to: AY_2026_27.fyEnd },
    '80EE': { from: '2016-04-01', to: '2017-03-31' },
    '80EEA': { from: '2019-04-01', to: '2022-03-31' },
    '80EEB': { from: '2019-04-01', to: '2023-03-31' },
  },
  eeLoanCap: 3500000,
  eeaStampCap: 4500000,
  checkUpCap: 5000,
};

export const DONATIONS_2026_27: Pick<DonationParams, 'cashLimit' | 'qualifyingRate' | 'ggInLimit'> = {
  cashLimit: 2000,
  qualifyingRate: 0.1,
  ggInLimit: 60000,
};

/** The year a contribution under 80GGC must fall in. */
export const CONTRIBUTION_YEAR_2026_27 = { from: AY_2026_27.fyStart, to: AY_2026_27.fyEnd };

/** 80QQB and 80RRB: each at most this. */
export const ROYALTIES_2026_27 = { cap: 300000 };

/**
 * The tax lines' figures: interest under 234B and 234C needs at least this much
 * tax left after TDS and TCS; health and education cess on tax and surcharge.
 */
export const TAX_LINES_2026_27 = { interestThreshold: 10000, cessRate: 0.04 } as const;

/** Schedule CG's dates: the first day a cost may be indexed from (1 April 2001) and the previous year's first and last days. */
export const CG_DATES_2026_27 = { indexFrom: '2001-04-01', yearFrom: AY_2026_27.fyStart, yearTo: AY_2026_27.fyEnd } as const;

/** Born on or after this day: a minor at the previous year's end, who verifies the return through a representative. */
export const MINOR_BORN_FROM_2026_27 = '2008-04-01';
