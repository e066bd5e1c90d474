// What the Schedule AMT and AMTC rules read: the formulas' reads come with their tables.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { AMT_COMPUTED, AMTC_COMPUTED } from './computations';
import { AMTC, AMTC_CELLS, AMTC_ROWS } from './ids';

const CREDIT_READS = AMTC_COMPUTED.find((c) => c.id === AMTC.totalUtilised)!.reads;

export const SCHEDULE_AMT_READS = declareReads('ITR2', {
  formula: Object.fromEntries([...AMT_COMPUTED, ...AMTC_COMPUTED].map((c) => [c.id, c.reads])),
  checks: {
    [AMTC_CELLS.setOffEarlier]: [AMTC_ROWS, AMTC_CELLS.gross, AMTC_CELLS.year],
    [AMTC_CELLS.utilised]: CREDIT_READS,
    [AMTC.totalUtilised]: CREDIT_READS,
  },
});
