// Rules of Schedule AL: required above the total-income threshold, and each
// listed asset's address with the shared address rules, row by row.
import { addressReads, addressRules } from '../../form-kit/address-rules';
import { mergeAll, readers } from '../../form-kit/check-kit';
import { declareReads } from '../../form-kit/reads';
import type { FormRuleContext, RuleOverrides } from '../../form-kit/rule-kit';
import { alMandatory } from './schedule-al';
import { AL, AL_PROPERTIES, TOTAL_INCOME, type AlForm } from '../foreign/disclosure-ids';

export function scheduleAlRules(ctx: FormRuleContext, af: AlForm): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const required = () => alMandatory(r.n(TOTAL_INCOME));
  const question: RuleOverrides = { isMandatory: required };
  // Listing a property answers the question; without rows the user's answer stays.
  if (af.questionFollowsRows) question.Formula = () => (r.rows(AL_PROPERTIES).length > 0 ? 'Y' : undefined);
  const lists: Record<string, RuleOverrides> = {};
  for (const [list, flag] of af.listsByFlag ?? []) lists[list] = { isMandatory: () => r.s(flag) === 'Y' };
  return mergeAll({ [AL]: { isMandatory: required }, [af.question]: question }, lists, ...af.addresses.map((a) => addressRules(ctx, a)));
}

/** Records what the AL rules read for the form `af`; each form calls it once. */
export function declareAlReads(af: AlForm): void {
  declareReads(af.form, {
    // The list, and the cells a new row is begun with, so that a row typed cell by cell counts.
    formula: af.questionFollowsRows ? { [af.question]: [AL_PROPERTIES, `${AL_PROPERTIES}.Description`, `${AL_PROPERTIES}.Amount`] } : {},
    checks: {
      [AL]: [TOTAL_INCOME],
      [af.question]: [TOTAL_INCOME],
      ...Object.fromEntries((af.listsByFlag ?? []).map(([list, flag]) => [list, [flag]])),
    },
  });
  for (const a of af.addresses) declareReads(af.form, addressReads(a));
}
