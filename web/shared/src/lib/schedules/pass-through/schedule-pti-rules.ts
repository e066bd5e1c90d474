// Rules of Schedule PTI: every block's net income or loss, and the sums of a
// block's parts.
import type { FieldElement } from '../../engine/types';
import { readers, rowPrefix } from '../../form-kit/check-kit';
import { declareReads, type SectionReads } from '../../form-kit/reads';
import type { FormRuleContext, RuleOverrides } from '../../form-kit/rule-kit';
import { PTI_BLOCKS, ptiBlockNet, ptiPartNet, ptiSectionCodeRequired, PTI_SECTION_CODED_PARTS, type PtiAmounts, type PtiBlock, type PtiNet } from './pti';
import { partPath, PTI_ROWS, ptiColumns, sectionCodeOf } from './pti-ids';

/** What a form's Schedule PTI adds to the shared rules. */
export interface PassThroughForm {
  /** The form name the recorded reads are kept under. */
  form: string;
  /** Parts whose table carries a loss share that is always 0 (the loss share does not reach exempt income). */
  zeroLossShareParts: readonly string[];
}

const never = () => false;
const NO_AMOUNTS: PtiAmounts = { amount: 0, lossShare: 0, tds: 0 };
const FIELD = { amount: 'AmountOfInc', lossShare: 'CurrYrLossShareByInvstFund', tds: 'TDSAmount', net: 'NetIncomeLoss' } as const;
const MEMBER = Object.fromEntries(Object.entries(FIELD).map(([k, f]) => [f, k])) as Record<string, keyof PtiNet>;

export function schedulePTIRules(ctx: FormRuleContext, form: PassThroughForm): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const amounts = (e: FieldElement, path: string): PtiAmounts => {
    const row = rowPrefix(e.name, PTI_ROWS);
    const n = (f: string) => (row ? r.n(`${row}.${path}.${f}`) : 0);
    return { amount: n(FIELD.amount), lossShare: n(FIELD.lossShare), tds: n(FIELD.tds) };
  };

  const out: Record<string, RuleOverrides> = {};
  for (const block of PTI_BLOCKS) {
    const parts = block.parts.map((p) => partPath(block, p));
    for (const part of parts) {
      out[`${PTI_ROWS}.${part}.${FIELD.net}`] = { isEditable: never, Formula: (e) => ptiPartNet(amounts(e, part), block.lossNets) };
    }
    // A block with parts is their sum: its own columns (which these formulas write) are not read.
    const own = (e: FieldElement) => (parts.length > 0 ? NO_AMOUNTS : amounts(e, block.path));
    const net = (e: FieldElement) => ptiBlockNet(own(e), parts.map((p) => amounts(e, p)), block.lossNets);
    // A block with parts takes every column from them; one without computes only its net.
    const columns = parts.length > 0 ? ptiColumns(block) : (['NetIncomeLoss'] as const);
    for (const c of columns) out[`${PTI_ROWS}.${block.path}.${c}`] = { isEditable: never, Formula: (e) => net(e)[MEMBER[c]] };
  }
  for (const part of PTI_SECTION_CODED_PARTS) {
    out[`${PTI_ROWS}.${sectionCodeOf(part)}`] = { isMandatory: (e) => ptiSectionCodeRequired(amounts(e, part).amount) };
  }
  for (const part of form.zeroLossShareParts) {
    out[`${PTI_ROWS}.${part}.${FIELD.lossShare}`] = { isEditable: never, Formula: () => 0 };
  }
  return out;
}

const inputs = (b: PtiBlock, path: string) => ptiColumns(b).filter((c) => c !== 'NetIncomeLoss').map((c) => `${PTI_ROWS}.${path}.${c}`);

/** The reads of the PTI formulas and checks, under the form's name. */
export function declarePassThroughReads(form: PassThroughForm): SectionReads {
  const formula: Record<string, string[]> = {};
  for (const b of PTI_BLOCKS) {
    const parts = b.parts.map((p) => partPath(b, p));
    // Each also reads the table, so that a row added whole is computed.
    for (const p of parts) formula[`${PTI_ROWS}.${p}.NetIncomeLoss`] = [PTI_ROWS, ...inputs(b, p)];
    const sources = [PTI_ROWS, ...(parts.length > 0 ? parts.flatMap((p) => inputs(b, p)) : inputs(b, b.path))];
    for (const c of parts.length > 0 ? ptiColumns(b) : (['NetIncomeLoss'] as const)) formula[`${PTI_ROWS}.${b.path}.${c}`] = sources;
  }
  for (const p of form.zeroLossShareParts) formula[`${PTI_ROWS}.${p}.CurrYrLossShareByInvstFund`] = [PTI_ROWS];
  return declareReads(form.form, {
    formula,
    checks: Object.fromEntries(PTI_SECTION_CODED_PARTS.map((p) => [`${PTI_ROWS}.${sectionCodeOf(p)}`, [`${PTI_ROWS}.${p}.AmountOfInc`]])),
  });
}
