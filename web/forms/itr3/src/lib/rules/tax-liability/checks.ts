// The typed lines of Part B-TTI: who may type them, and their checks. The
// 87A rebate and the cess record a typed amount for the shared override rule.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { recordTypedAmount, type OverrideKeys } from 'orvane-shared/lib/tax/override';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { TAXPAYER } from '../total-income/ids';
import type { Reader } from '../total-income/taxpayer';
import { TTI } from './ids';
import { CESS_KEYS, cessTyped, REBATE_KEYS, rebate87A } from './tax';
import { T } from './texts';
import { isNonResident, isHuf } from 'orvane-shared/lib/return-facts/taxpayer';

const typedAmount = (e: FieldElement) => (str(e.value) === '' ? undefined : num(e.value));

export function typedLineRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const rebateOpen = () => isTaxedInNew(REGIME, r) && !isNonResident(TAXPAYER, r);
  /** The basic check first; a valid entry is recorded against the amount computed now. */
  const recorded = (id: string, keys: OverrideKeys, open: () => boolean, computed: () => number) => (e: FieldElement): RuleVerdict | undefined => {
    const meta = ctx.fields.get(id)!;
    const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
    if (basic[0] !== '') return [basic[0], '', basic[1]];
    if (open()) recordTypedAmount(ctx.globals, keys, typedAmount(e), computed());
    return undefined;
  };
  const rebateCheck = recorded(TTI.rebate, REBATE_KEYS, rebateOpen, () => rebate87A(r));
  const cessCheck = recorded(TTI.cess, CESS_KEYS, () => cessTyped(r), () => healthEducationCess(r.n(TTI.afterRebate) + r.n(TTI.surcharge)));
  return {
    [TTI.rebate]: {
      isEditable: rebateOpen,
      changeValidation: (e) => rebateCheck(e) ?? (isTaxedInNew(REGIME, r) && num(e.value) > 0 ? m.warning(e.name, T.rebateNormalOnly) : PASS),
    },
    [TTI.cess]: { isEditable: () => cessTyped(r), changeValidation: (e) => cessCheck(e) ?? PASS },
    [TTI.relief89]: {
      isEditable: () => !isHuf(TAXPAYER, r),
      checks: (e) => (num(e.value) > r.n(TTI.gross) ? m.warning(e.name, T.form10E) : undefined),
    },
  };
}
