// Rules of ITR-3's Part B-TI: every line computed and shown read-only, but the
// 12.5 % gains (open, rewritten on each pass) and the two old-regime lines.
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
  out[LINE.lt12].isEditable = () => true;
  for (const id of [LINE.sez, LINE.deemed]) Object.assign(out[id], { isEditable: () => isTaxedInOld(REGIME, r), isAvailable: () => isTaxedInOld(REGIME, r) });
  return out;
}
