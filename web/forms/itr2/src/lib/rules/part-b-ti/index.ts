// Rules of Part B-TI: every line computed, none typed.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { RECOMPUTE_OS3C } from '../schedule-losses/computations';
import { COMPUTED, LINES } from './computations';
import { ti } from './ids';

const never = () => false;
/** Lines whose change moves the limit of interest expense of Schedule OS. */
const RAISE_OS3C = [LINES.l9, LINES.l11, LINES.l13];

export function partBTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const formula = (c: (typeof COMPUTED)[number]) => (e: FieldElement) => {
    const v = c.formula(r);
    if (RAISE_OS3C.includes(c.id) && r.n(e.name) !== v) ctx.globals.set(RECOMPUTE_OS3C, true);
    return v;
  };
  return {
    ...Object.fromEntries(COMPUTED.map((c) => [c.id, { Formula: formula(c), isEditable: never }])),
    // The return's capital-gain block always states both terms, a term without gains with its 0s.
    ...Object.fromEntries(CAPITAL_GAIN_TERMS.map((id) => [id, { isMandatory: () => true }])),
  };
}

const CAPITAL_GAIN_TERMS = [ti('CapGain.ShortTerm'), ti('CapGain.LongTerm')];
