// What the donation schedules' rules read.
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { DONEE_ADDRESSES } from './addresses';
import { GEN } from '../schedule-via/ids';
import { COMPUTED } from './computations';
import { G80_TABLES, g80Rows, GGA_ROWS } from './ids';

const ALL_PANS = G80_TABLES.flatMap((t) => [g80Rows(t.key), `${g80Rows(t.key)}.DoneePAN`]);
export const DONATION_SCHEDULE_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(G80_TABLES.map((t) => [`${g80Rows(t.key)}.DoneePAN`, [GEN.pan, GEN.verifierPan, ...ALL_PANS, `${g80Rows(t.key)}.ArnNbr`]])),
    [`${GGA_ROWS}.DoneePAN`]: [GEN.pan, GEN.verifierPan, GGA_ROWS, `${GGA_ROWS}.DoneePAN`],
  },
});

for (const a of DONEE_ADDRESSES) declareReads('ITR2', addressReads(a));
