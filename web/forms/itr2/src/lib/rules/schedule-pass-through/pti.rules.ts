// Rules of Schedule PTI: every block's net income or loss, and the sums of a
// block's parts.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { readers, rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { ptiBlockNet, ptiPartNet, ptiSectionCodeRequired, type PtiAmounts, type PtiNet } from '../../../../../../shared/src/lib/schedules/pass-through/pti';
import { partPath, PTI_BLOCKS, PTI_ROWS, ptiColumns, PTI_SECTION_CODED_PARTS, sectionCodeOf } from './ids';

const never = () => false;
const FIELD = { amount: 'AmountOfInc', lossShare: 'CurrYrLossShareByInvstFund', tds: 'TDSAmount', net: 'NetIncomeLoss' } as const;
const MEMBER = Object.fromEntries(Object.entries(FIELD).map(([k, f]) => [f, k])) as Record<string, keyof PtiNet>;

export function schedulePTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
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
    const net = (e: FieldElement) => ptiBlockNet(amounts(e, block.path), parts.map((p) => amounts(e, p)), block.lossNets);
    // A block with parts takes every column from them; one without computes only its net.
    const columns = parts.length > 0 ? ptiColumns(block) : (['NetIncomeLoss'] as const);
    for (const c of columns) out[`${PTI_ROWS}.${block.path}.${c}`] = { isEditable: never, Formula: (e) => net(e)[MEMBER[c]] };
  }
  for (const part of PTI_SECTION_CODED_PARTS) {
    out[`${PTI_ROWS}.${sectionCodeOf(part)}`] = { isMandatory: (e) => ptiSectionCodeRequired(amounts(e, part).amount) };
  }
  return out;
}
