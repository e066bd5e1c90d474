// Rules of ITR-3's Part B-TI: every line computed and shown read-only, but the
// 12.5 % gains (open, rewritten on each pass) and the two old-regime lines.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { isTaxedInOldRegime } from '../regime';
import { RECOMPUTE_OS3C } from '../set-off/computations';
import { LINES, RAISE_OS3C } from './computations';
import { LINE } from './ids';
import './reads';

const never = () => false;

export function partBTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const oldRegime = () => isTaxedInOldRegime(r.s);
  const out: Record<string, RuleOverrides> = {};
  for (const line of LINES) {
    const Formula = (e: FieldElement) => {
      const v = line.value(r);
      if (RAISE_OS3C.has(line.id) && r.n(e.name) !== v) ctx.globals.set(RECOMPUTE_OS3C, true);
      return v;
    };
    out[line.id] = { Formula, isEditable: never };
  }
  out[LINE.lt12].isEditable = () => true;
  for (const id of [LINE.sez, LINE.deemed]) Object.assign(out[id], { isEditable: oldRegime, isAvailable: oldRegime });
  return out;
}
