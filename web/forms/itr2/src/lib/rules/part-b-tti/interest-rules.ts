// Typing over line 13: 13a, 13b, 13c and 13da stand until their computed
// amount changes; 13d is open only to original, belated and modified returns
// and never survives a recomputation.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { recordTypedAmount } from 'orvane-shared/lib/tax/override';
import type { Reader } from './computations';
import { COMPUTED_BY_KEY, INTEREST as I, INTEREST_KEYS } from './interest';

const FEE_OPEN_SECTIONS = ['11', '12', '19'];

export function interestRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const id of Object.keys(INTEREST_KEYS)) {
    out[id] = {
      isEditable: () => true,
      changeValidation: (e: FieldElement) => {
        const meta = ctx.fields.get(id)!;
        const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        if (basic[0] !== '') return [basic[0], '', basic[1]];
        recordTypedAmount(ctx.globals, INTEREST_KEYS[id], str(e.value) === '' ? undefined : num(e.value), COMPUTED_BY_KEY[id](r, ctx.globals));
        return PASS;
      },
    };
  }
  out[I.f234I].isMandatory = () => false;
  out[I.f234F] = { isEditable: () => FEE_OPEN_SECTIONS.includes(r.s('PartA_GEN1.FilingStatus.ReturnFileSec')) };
  return out;
}
