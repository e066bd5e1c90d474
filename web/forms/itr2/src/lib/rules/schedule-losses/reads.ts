// What the CYLA, BFLA and CFL rules read: the formulas' reads come with their table.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { COMPUTED_READS, CFL_YEAR_CELLS } from './computations';
import {
  BFLA_SET, BFLA_TOTAL, BFLA_TYPED, bfla, CFL_EARLIER, CG_LONG_LEFT, CG_SHORT_LEFT, cflSummary, KINDS, CYLA_EDIT, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, CYLA_TYPED, cyla, BFLA_EDIT,
  HEAD_INPUTS, HOUSE_HEADS, OTHER_SOURCE_HEADS, SET_OFF_HEADS,
} from './ids';

const CYLA_CHECK_READS = [...HEAD_INPUTS, CYLA_EDIT, ...CYLA_TYPED];
const BFLA_CHECK_READS = [...CYLA_CHECK_READS, BFLA_EDIT, ...CFL_EARLIER, ...BFLA_TYPED];

export const LOSS_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED_READS.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(HOUSE_HEADS.map((h) => [cyla(h, CYLA_HOUSE), CYLA_CHECK_READS])),
    ...Object.fromEntries(OTHER_SOURCE_HEADS.map((h) => [cyla(h, CYLA_OS), CYLA_CHECK_READS])),
    ...Object.fromEntries(Object.values(CYLA_TOTALS).map((id) => [id, CYLA_CHECK_READS])),
    ...Object.fromEntries(SET_OFF_HEADS.map((h) => [bfla(h, BFLA_SET), BFLA_CHECK_READS])),
    [BFLA_TOTAL]: BFLA_CHECK_READS,
    ...Object.fromEntries(KINDS.map((k) => [cflSummary('CurrentAYloss', k), [...CYLA_CHECK_READS, ...CG_SHORT_LEFT, ...CG_LONG_LEFT]])),
    ...Object.fromEntries(CFL_YEAR_CELLS.flatMap((y) => [[`ScheduleCFL.${y.row}.CarryFwdLossDetail.DateOfFiling`, y.cells]])),
  },
});
