// Which deduction schedules the taxpayer has: a table by schedule.
import { factsOf, isResident, type Facts } from '../schedule-via/ids';
import { LOANS, type Reader } from './ids';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

const notHuf = (f: Facts) => f.old && !f.huf;
export const SCHEDULE_OPEN: Record<string, (f: Facts, r: Reader) => boolean> = {
  Schedule80C: (f) => f.old,
  Schedule80D: (f) => f.old,
  Schedule80DD: (f) => f.old && !nonResidentCode(f.residence),
  Schedule80U: (f) => f.individual && f.old && isResident(f),
  Schedule80E: notHuf,
  // Each house-loan schedule gives way while the other carries interest.
  Schedule80EE: (f, r) => notHuf(f) && r.n(LOANS['80EEA'].total) <= 0,
  Schedule80EEA: (f, r) => notHuf(f) && r.n(LOANS['80EE'].total) <= 0,
  Schedule80EEB: notHuf,
};

export const scheduleOpen = (r: Reader, schedule: string) => SCHEDULE_OPEN[schedule]?.(factsOf(r), r) ?? true;
