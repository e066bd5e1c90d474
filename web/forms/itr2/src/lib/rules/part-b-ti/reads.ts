// What the Part B-TI rules read: the formulas' reads come with their table.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { COMPUTED } from './computations';

export const PART_B_TI_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {},
});
