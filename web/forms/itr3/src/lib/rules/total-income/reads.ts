// What the Part B-TI formulas read: declared with their lines.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { LINES } from './computations';

export const PART_B_TI_READS = declareReads('ITR3', {
  formula: Object.fromEntries(LINES.map((l) => [l.id, l.reads])),
  checks: {},
});
