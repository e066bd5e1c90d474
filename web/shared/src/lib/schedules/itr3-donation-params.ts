// ITR-3's parameters for the shared donation arithmetic: the year's figures, halves kept as
// their whole rupees, and the qualifying limit reduced by ITR-3's Part C sections too.
import type { DonationParams } from './donations/donations';
import { CONTRIBUTION_YEAR_2026_27, DONATIONS_2026_27 } from './year-2026-27';

export const ITR3_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: false,
  limitSections: ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB',
    '80GGA', '80GGC', '80IA', '80IAB', '80IB', '80IBA', '80IE', '80JJA', '80JJAA', '80QQB', '80RRB', '80TTA', '80TTB', '80U', '80CCH'],
  ggcTotalCapped: true,
};

export const ITR3_CONTRIBUTION_YEAR = CONTRIBUTION_YEAR_2026_27;
