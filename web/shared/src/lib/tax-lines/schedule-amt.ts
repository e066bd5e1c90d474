// Schedule AMT over a form's adapter: every line the form's minimum-tax
// figures give is computed and not editable, a line left to the user keeps
// what stands (its formula gives undefined), and the schedule is editable in
// the old regime only. A form gives its ids, what each line reads and its
// figures from the shared minimum-tax arithmetic of ../schedules/amt.
import type { FieldElement } from '../engine/types';
import { readers, type Readers } from '../form-kit/check-kit';
import { declareReads, type SectionReads } from '../form-kit/reads';
import type { FormRuleContext, RuleOverrides } from '../form-kit/rule-kit';
import { returnRegime, type FormRegimeIds } from '../return-facts/regime';

export interface AmtLine {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands (an entry the user may make). */
  formula: (r: Readers, e: FieldElement) => number | string | undefined;
}

export interface AmtForm {
  form: string;
  schedule: string;
  /** The form's regime answers: the schedule is the user's in the old regime only. */
  regime: FormRegimeIds;
  /** The schedule's lines in their order, each with what it reads. */
  lines: readonly AmtLine[];
}

/** Lines that each show one figure of the schedule: [line id, figure]. */
export function figureLines<F extends object>(reads: readonly string[], figures: (r: Readers) => F, ids: ReadonlyArray<readonly [string, keyof F]>): AmtLine[] {
  return ids.map(([id, key]) => ({ id, reads, formula: (r) => figures(r)[key] as number }));
}

const never = () => false;

export function scheduleAMT(f: AmtForm): { reads: SectionReads; rules(ctx: FormRuleContext): Record<string, RuleOverrides> } {
  const reads = declareReads(f.form, { formula: Object.fromEntries(f.lines.map((c) => [c.id, c.reads])), checks: {} });
  const rules = (ctx: FormRuleContext): Record<string, RuleOverrides> => {
    const r = readers(ctx);
    const old = () => returnRegime(f.regime, r) === 'old';
    const out: Record<string, RuleOverrides> = {};
    for (const c of f.lines) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
    out[f.schedule] = { isEditable: old };
    return out;
  };
  return { reads, rules };
}
