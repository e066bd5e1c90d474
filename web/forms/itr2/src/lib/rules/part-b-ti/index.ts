// Rules of Part B-TI: every line computed, none typed.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { partBTILineRules } from 'orvane-shared/lib/tax-lines/part-b-ti';
import { RECOMPUTE_OS3C } from '../schedule-losses/computations';
import { COMPUTED, LINES } from './computations';
import { ti } from './ids';

/** Lines whose change moves the limit of interest expense of Schedule OS. */
const RAISE_OS3C: ReadonlySet<string> = new Set([LINES.l9, LINES.l11, LINES.l13]);
const CAPITAL_GAIN_TERMS = [ti('CapGain.ShortTerm'), ti('CapGain.LongTerm')];

export function partBTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  return {
    ...partBTILineRules(ctx, COMPUTED, RAISE_OS3C, RECOMPUTE_OS3C),
    // The return's capital-gain block always states both terms, a term without gains with its 0s.
    ...Object.fromEntries(CAPITAL_GAIN_TERMS.map((id) => [id, { isMandatory: () => true }])),
  };
}
