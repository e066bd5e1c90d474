// Rules of ITR-3's Part B-TI: every line computed and shown read-only, but the
// two old-regime lines. The 12.5 % gains are rewritten from Schedule CG on every
// pass, so a box there would take a figure only to drop it: they are shown, not asked.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { partBTILineRules } from 'orvane-shared/lib/tax-lines/part-b-ti';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { RECOMPUTE_OS3C } from '../set-off/computations';
import { LINES, RAISE_OS3C } from './computations';
import { LINE } from './ids';
import './reads';

export function partBTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out = partBTILineRules(ctx, LINES, RAISE_OS3C, RECOMPUTE_OS3C);
  for (const id of [LINE.sez, LINE.deemed]) Object.assign(out[id], { isEditable: () => isTaxedInOld(REGIME, r), isAvailable: () => isTaxedInOld(REGIME, r) });
  return out;
}
