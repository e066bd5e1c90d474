// What the Schedule AMT rules read (Schedule AMTC's come with the shared credit rules).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { AMT_COMPUTED, AMTC_RULES } from './computations';

export const SCHEDULE_AMT_READS = declareReads('ITR2', {
  formula: Object.fromEntries(AMT_COMPUTED.map((c) => [c.id, c.reads])),
  checks: {},
});
export const SCHEDULE_AMTC_READS = AMTC_RULES.reads;
