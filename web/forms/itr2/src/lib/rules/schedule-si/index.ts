// Rules of Schedule SI: thin adapters from its field ids to the shared
// special-rate arithmetic. Only the treaty-rate taxes and, in edit mode, the
// capital-gain incomes are typed.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { siChecks } from './checks';
import { COMPUTED } from './computations';
import { FIRST_PROPERTY, MANDATORY_WHEN_POSITIVE, SI, SI_CELLS, SI_ROWS } from './ids';
import { isCapitalGainCode, isTreatyCode, siEditing, type Reader } from './view';

const never = () => false;

/** Whether the return has income the schedule must show. */
export function siRequired(r: Reader): boolean {
  const firstProperty = rowNum(r.rows(FIRST_PROPERTY.table)[0] ?? {}, FIRST_PROPERTY.cell);
  return firstProperty > 0 || MANDATORY_WHEN_POSITIVE.some((id) => r.n(id) > 0);
}

export function scheduleSIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const codeOf = (e: FieldElement) => r.s(`${SI_ROWS}.${rowIndex(e.name, SI_ROWS)}.SecCode`);
  const out: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  out[SI_CELLS.income].isEditable = (e) => siEditing(r) && isCapitalGainCode(codeOf(e));
  out[SI_CELLS.tax].isEditable = (e) => isTreatyCode(codeOf(e));
  out[SI] = { isMandatory: () => siRequired(r) };
  return mergeAll(out, siChecks(r));
}
