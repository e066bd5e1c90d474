// What the rules of Schedules 112A, 115AD and VDA read.
import { scripReads } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import { VDA_CHECK_READS, vdaComputed } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { SCRIP_FORM, VDA_FORM } from './ids';

const scrip = scripReads(SCRIP_FORM);

export const SCRIP_SCHEDULE_READS = declareReads('ITR2', {
  formula: { ...scrip.formula, ...Object.fromEntries(vdaComputed(VDA_FORM).map((c) => [c.id, c.reads])) },
  checks: { ...scrip.checks, ...VDA_CHECK_READS },
});
