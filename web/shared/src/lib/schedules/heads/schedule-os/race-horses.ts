// Item 8, income from owning and maintaining race horses: asked only of a
// filer who reports that activity. A trader or an investor leaves the block
// empty and is not asked for its receipts; once any of its amounts is given
// (typed, or brought by the pre-fill), the lines the form marks mandatory are.
import type { FormRuleContext, RuleOverrides } from '../../../form-kit/rule-kit';
import { HORSE, type Reader } from './ids';

/** The amounts a filer gives for the activity (8a to 8d). */
export const RACE_HORSE_INPUTS = ['Receipts', 'DeductSec57', 'AmtNotDeductibleUs58', 'ProfitChargTaxUs59'].map((k) => `${HORSE}.${k}`);

/** Whether the filer reports race horses: an amount in 8a to 8d. */
export const keepsRaceHorses = (r: Reader): boolean => RACE_HORSE_INPUTS.some((id) => r.n(id) !== 0);

/** The form's mandatory race-horse lines become mandatory only for such a filer. */
export function raceHorseRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const marked = RACE_HORSE_INPUTS.filter((id) => ctx.fields.get(id)?.Mandatory === true);
  return Object.fromEntries(marked.map((id) => [id, { isMandatory: () => keepsRaceHorses(r) }]));
}
