// Rules of Schedule AL: required above the total-income threshold, and each
// property's address with the shared address rules, row by row.
import { addressRules } from '../../../../../../shared/src/lib/form-kit/address-rules';
import { mergeAll, readers } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { alMandatory } from '../../../../../../shared/src/lib/schedules/assets';
import { AL, AL_ADDRESS, AL_QUESTION, TOTAL_INCOME } from './ids';

export function scheduleALRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const required = () => alMandatory(r.n(TOTAL_INCOME));
  return mergeAll({ [AL]: { isMandatory: required }, [AL_QUESTION]: { isMandatory: required } }, addressRules(ctx, AL_ADDRESS));
}
