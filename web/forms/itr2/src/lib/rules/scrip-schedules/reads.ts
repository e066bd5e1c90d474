// What the rules of Schedules 112A, 115AD and VDA read.
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { AVAILABILITY_READS, COMPUTED } from './computations';
import { S112A, S115AD, VDA } from './ids';

export const SCRIP_SCHEDULE_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    [S112A.rows]: AVAILABILITY_READS,
    [S115AD.rows]: AVAILABILITY_READS,
    [`${S112A.rows}.TotalDeductions`]: [S112A.rows],
    [`${VDA}.DateofTransfer`]: [`${VDA}.DateofAcquisition`],
  },
});
