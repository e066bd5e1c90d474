// ITR-1's figures for the shared Chapter VI-A and donation arithmetic.
import type { ChapterVIAParams, DeductionCheckParams, DonationParams, Health80DCaps } from 'orvane-shared';

export const ITR1_CHAPTER_VIA: ChapterVIAParams = {
  newRegimeSections: ['80CCD2', '80CCH'],
  group80C: 150000,
  ccd1Rates: { salary: 0.1, income: 0.2 },
  ccd1bCap: 50000,
  ccd2Rates: {
    old: { PSU: 0.1, OTH: 0.1, CGOV: 0.14, SGOV: 0.14 },
    new: { PSU: 0.14, OTH: 0.14, CGOV: 0.14, SGOV: 0.14 },
  },
  cch: { classes: ['CGOV'], bornFrom: '1999-03-31', bornTo: '2009-04-01', rates: { old: 0.462, new: 0.462 }, cap: 288000 },
  d80Cap: 100000,
  disability: { '1': 75000, '2': 125000 },
  ddbCaps: { '1': 40000, '2': 100000 },
  ddbCapWithoutType: 40000,
  eeCap: 50000,
  eeaCap: 150000,
  eebCap: 150000,
  houseLoans: 'eeFirst',
  gg: { cap: 60000, capWithHra: 55000, share: 0.25 },
  ttaCap: 10000,
  ttbCap: 50000,
};

export const ITR1_HEALTH_80D: Health80DCaps = { side: 25000, seniorSide: 50000, total: 100000 };

/** The employer categories whose 80CCD(1) reads the salary (the rest read gross total income). */
export const SALARIED_CATEGORIES: readonly string[] = ['PSU', 'SGOV', 'CGOV', 'OTH'];

export const ITR1_DONATIONS: DonationParams = {
  cashLimit: 2000,
  roundHalves: false,
  qualifyingRate: 0.1,
  limitSections: ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE',
    '80CCH', '80EEA', '80EEB', '80GGA', '80GGC', '80TTA', '80TTB', '80U'],
  ggInLimit: 60000,
  ggcTotalCapped: false,
};

export const ITR1_DEDUCTION_CHECKS: DeductionCheckParams = {
  loanWindows: {
    '80E': { from: '', to: '2026-03-31' },
    '80EE': { from: '2016-04-01', to: '2017-03-31' },
    '80EEA': { from: '2019-04-01', to: '2022-03-31' },
    '80EEB': { from: '2019-04-01', to: '2023-03-31' },
  },
  eeLoanCap: 3500000,
  eeaStampCap: 4500000,
  checkUpCap: 5000,
};
