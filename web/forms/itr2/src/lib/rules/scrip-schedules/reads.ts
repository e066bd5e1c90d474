// What the rules of Schedules 112A, 115AD and VDA read.
import { scripReads } from '../../../../../../shared/src/lib/form-kit/capital-gains/scrip-rules';
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { COMPUTED } from './computations';
import { SCRIP_FORM, VDA } from './ids';

const scrip = scripReads(SCRIP_FORM);

export const SCRIP_SCHEDULE_READS = declareReads('ITR2', {
  formula: { ...scrip.formula, ...Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])) },
  checks: { ...scrip.checks, [`${VDA}.DateofTransfer`]: [`${VDA}.DateofAcquisition`] },
});
