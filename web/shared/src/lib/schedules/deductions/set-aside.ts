// A typed claim that a condition of the return (the new regime, a status) switches off is set
// aside, not lost: its amount waits in a working value, kept with the draft, and comes back
// when the condition lets the claim in again.
import { keepWithDraft } from '../../engine/kept-values';
import { num, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';

/**
 * The rules of the claim `id` remembered under the working value `key`: 0 while `open` is false
 * (a stored amount no save kept is remembered first), the remembered amount once it is true
 * again, and the stored one while nothing was remembered. A save keeps the amount of an open claim.
 */
export function setAsideClaim(ctx: FormRuleContext, id: string, key: string, open: () => boolean): RuleOverrides {
  keepWithDraft([key]);
  return {
    Formula: () => {
      if (!open()) {
        const stored = num(ctx.getData(id));
        if (!ctx.globals.has(key) && stored > 0) ctx.globals.set(key, stored);
        return 0;
      }
      return ctx.globals.has(key) ? num(ctx.globals.get(key)) : undefined;
    },
    saveValidation: (e) => {
      if (open()) ctx.globals.set(key, num(e.value));
      return '';
    },
  };
}
