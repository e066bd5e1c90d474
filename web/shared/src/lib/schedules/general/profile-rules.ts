// The taxpayer's profile, for every form: no date of birth on or after the
// first day of the assessment year, and no Aadhaar number of twelve zeros or
// twelve ones (the check digit every Aadhaar field holds to is the rule
// builder's). The form gives its ids, its texts and where the date is held on
// save too.
import type { FieldElement } from '../../engine/types';
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';

export type ProfileFault = 'bornLate' | 'aadhaarRepeated';

export interface ProfileSpec {
  dob: string;
  aadhaar: string;
  /** The first day of the assessment year. */
  yearStart: string;
  say: Say<ProfileFault>;
  /** On save the date is held for all but a HUF (formed, not born), on the part and, where named, on the field too. */
  saved?: { status: string; part: string; onField?: boolean };
}

/** Whether an Aadhaar number is all zeros or all ones. */
export const aadhaarRepeated = (v: unknown): boolean => /^(0{12}|1{12})$/.test(str(v));

export function profileRules(ctx: FormRuleContext, spec: ProfileSpec): Record<string, RuleOverrides> {
  const late = (v: unknown) => str(v) >= spec.yearStart;
  const out: Record<string, RuleOverrides> = {
    [spec.dob]: { checks: (e) => (late(e.value) ? spec.say.error(e.name, 'bornLate') : undefined) },
    [spec.aadhaar]: { checks: (e) => (aadhaarRepeated(e.value) ? spec.say.error(e.name, 'aadhaarRepeated') : undefined) },
  };
  const saved = spec.saved;
  if (saved) {
    const held = (v: unknown) => str(ctx.getData(saved.status)) !== 'H' && late(v);
    out[saved.part] = { saveValidation: () => (held(ctx.getData(spec.dob)) ? spec.say.saveError(saved.part, 'bornLate') : '') };
    if (saved.onField) out[spec.dob].saveValidation = (e: FieldElement) => (held(e.value) ? spec.say.saveError(e.name, 'bornLate') : '');
  }
  return out;
}
