// What the Schedule PTI, 5A and SPI rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { declarePassThroughReads } from 'orvane-shared/lib/schedules/pass-through/schedule-pti-rules';
import { ITR2_PASS_THROUGH } from './pti.rules';
import { PORTUGUESE_CC, S5A, S5A_TOTAL, s5aCell, SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS } from './ids';

// Schedule PTI's reads come with its shared rules.
declarePassThroughReads(ITR2_PASS_THROUGH);

export const SCHEDULE_PASS_THROUGH_READS = declareReads('ITR2', {
  formula: {
    ...Object.fromEntries(SCHEDULE_5A_FIELDS.map((f) => [`${S5A_TOTAL}.${f}`, SCHEDULE_5A_HEADS.map((h) => s5aCell(h, f))])),
  },
  checks: {
    [S5A]: [PORTUGUESE_CC],
    [`${S5A}.AadhaarOfSpouse`]: [PORTUGUESE_CC, `${S5A}.PANOfSpouse`],
    ...Object.fromEntries(
      SCHEDULE_5A_HEADS.flatMap((h) => SCHEDULE_5A_FIELDS.map((f) => [s5aCell(h, f), SCHEDULE_5A_FIELDS.filter((o) => o !== f).map((o) => s5aCell(h, o))])),
    ),
  },
});
