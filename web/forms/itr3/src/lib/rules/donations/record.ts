// ITR-3's donation record: the shared Schedule VI-A donations with ITR-3's two differences.
import type { DonationParams } from 'orvane-shared/lib/schedules/donations/donations';
import { LIMIT_SECTIONS, SCHEDULE_DONATIONS } from 'orvane-shared/lib/schedules/deductions/schedule-via';

export const DONATIONS: DonationParams = {
  ...SCHEDULE_DONATIONS,
  // ITR-3 keeps half of a B or D donation as it is, without rounding it to a rupee.
  roundHalves: false,
  // Part C's undertakings reduce the 80G qualifying limit as well.
  limitSections: [...LIMIT_SECTIONS, '80IA', '80IAB', '80IB', '80IBA', '80IE', '80JJA', '80JJAA'],
};
