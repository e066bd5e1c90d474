// The typed amounts, codes and acknowledgement numbers a switch to the new regime blanks:
// each page save keeps them as working values, and the old regime brings them back.
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { num, str } from 'orvane-shared/lib/form-kit/rule-kit';
import { FORMULA_DELETE } from 'orvane-shared/lib/engine/types';
import { keepWithDraft } from 'orvane-shared/lib/engine/kept-values';
import { REMEMBERED, type Reader } from './ids';

const kept = (v: unknown, text: boolean) => (text ? str(v) : num(v));
const blank = (v: unknown, text: boolean) => (text ? str(v) === '' : num(v) === 0);

export function rememberedRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  keepWithDraft(REMEMBERED.map((x) => x.key));
  const out: Record<string, RuleOverrides> = {};
  for (const { id, key, text } of REMEMBERED) {
    out[id] = {
      typed: true,
      Formula: () => {
        if (!isTaxedInOld(REGIME, r)) {
          // A value the record holds (a resumed draft, an imported return) and no save kept
          // is remembered as the new regime blanks it; a remembered value is never replaced by a blank.
          const v = ctx.getData(id);
          if (!blank(v, text)) ctx.globals.set(key, kept(v, text));
          // A blank code is no code of the list: the return would be refused, so the field goes.
          return text ? FORMULA_DELETE : 0;
        }
        return ctx.globals.has(key) ? kept(ctx.globals.get(key), text) : undefined;
      },
      saveValidation: (e) => {
        ctx.globals.set(key, kept(e.value, text));
        return '';
      },
    };
  }
  return out;
}
