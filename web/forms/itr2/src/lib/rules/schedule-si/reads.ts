// What the Schedule SI rules read: the formulas' reads come with their table.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { POOLS, SI_CELLS, SI_EDIT, SI_ROWS } from './ids';
import { COMPUTED, INCOME_READS } from './computations';

export const SCHEDULE_SI_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: { [SI_CELLS.income]: [...INCOME_READS, SI_EDIT, SI_ROWS, SI_CELLS.income, ...POOLS.map((p) => p.pool)] },
});
