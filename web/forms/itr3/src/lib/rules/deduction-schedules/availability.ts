// When each deduction schedule is open to the taxpayer: a table by schedule.
import { factsOf, LOANS, type Facts, type Reader } from './ids';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

const notNew = (f: Facts) => !f.newRegime;
const notHufNotNew = (f: Facts) => notNew(f) && !f.huf;
const notNriNotNew = (f: Facts) => notNew(f) && !nonResidentCode(f.residence);

export const SCHEDULE_OPEN: Record<string, (f: Facts, r: Reader) => boolean> = {
  Schedule80C: notNew,
  Schedule80D: (f) => f.oldChosen,
  Schedule80DD: notNriNotNew,
  Schedule80U: notNriNotNew,
  Schedule80E: notHufNotNew,
  // The two house-loan schedules exclude each other: rows in 80EEA close 80EE, interest in 80EE closes 80EEA.
  Schedule80EE: (f, r) => notHufNotNew(f) && r.rows(LOANS['80EEA'].rows).length === 0,
  Schedule80EEA: (f, r) => notHufNotNew(f) && !(r.n(LOANS['80EE'].total) > 0),
  Schedule80EEB: notHufNotNew,
};

export const scheduleOpen = (r: Reader, schedule: string) => SCHEDULE_OPEN[schedule]?.(factsOf(r), r) ?? true;
