// What the Schedule PTI, 5A and SPI rules read.
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import type { PtiBlock } from '../../../../../../shared/src/lib/schedules/pass-through/pti';
import { partPath, PORTUGUESE_CC, PTI_BLOCKS, PTI_ROWS, ptiColumns, PTI_SECTION_CODED_PARTS, S5A, S5A_TOTAL, s5aCell, SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS, sectionCodeOf } from './ids';

const inputs = (b: PtiBlock, path: string) => ptiColumns(b).filter((c) => c !== 'NetIncomeLoss').map((c) => `${PTI_ROWS}.${path}.${c}`);

const ptiFormula: Record<string, string[]> = {};
for (const b of PTI_BLOCKS) {
  const parts = b.parts.map((p) => partPath(b, p));
  // Each also reads the table, so that a row added whole is computed.
  for (const p of parts) ptiFormula[`${PTI_ROWS}.${p}.NetIncomeLoss`] = [PTI_ROWS, ...inputs(b, p)];
  const sources = [PTI_ROWS, ...(parts.length > 0 ? parts.flatMap((p) => inputs(b, p)) : inputs(b, b.path))];
  for (const c of parts.length > 0 ? ptiColumns(b) : (['NetIncomeLoss'] as const)) ptiFormula[`${PTI_ROWS}.${b.path}.${c}`] = sources;
}

export const SCHEDULE_PASS_THROUGH_READS = declareReads('ITR2', {
  formula: {
    ...ptiFormula,
    ...Object.fromEntries(SCHEDULE_5A_FIELDS.map((f) => [`${S5A_TOTAL}.${f}`, SCHEDULE_5A_HEADS.map((h) => s5aCell(h, f))])),
  },
  checks: {
    ...Object.fromEntries(PTI_SECTION_CODED_PARTS.map((p) => [`${PTI_ROWS}.${sectionCodeOf(p)}`, [`${PTI_ROWS}.${p}.AmountOfInc`]])),
    [S5A]: [PORTUGUESE_CC],
    [`${S5A}.AadhaarOfSpouse`]: [PORTUGUESE_CC, `${S5A}.PANOfSpouse`],
    ...Object.fromEntries(
      SCHEDULE_5A_HEADS.flatMap((h) => SCHEDULE_5A_FIELDS.map((f) => [s5aCell(h, f), SCHEDULE_5A_FIELDS.filter((o) => o !== f).map((o) => s5aCell(h, o))])),
    ),
  },
});
