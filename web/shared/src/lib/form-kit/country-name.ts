// The name shown beside a country code: the country lookup's, or the code
// list's label (without the code it leads with) where the lookup is not loaded.
import { FORMULA_DELETE, type FieldElement } from '../engine/types';
import { getMapKey } from '../engine/paths';
import { stored, str, type FormRuleContext, type RuleOverrides } from './rule-kit';

/** The concrete id of the code field beside a name field ("T.0.CountryName" -> "T.0.<code>"). */
export function codeIdBeside(nameId: string, codeField: string): string {
  return nameId.replace(/[^.]+$/, codeField);
}

export function countryNameOf(ctx: FormRuleContext, codeId: string): string | undefined {
  const code = str(ctx.getData(codeId));
  if (code === '') return undefined;
  const looked = ctx.countryName?.(code);
  if (looked !== undefined) return looked;
  const label = ctx.fields.get(getMapKey(codeId))?.Enum.get(code);
  // A list label may lead with its code ("1-CANADA"): the name is what follows.
  if (label === undefined) return undefined;
  const text = String(label);
  return text.startsWith(`${code}-`) ? text.slice(code.length + 1) : text;
}

/** A read-only name field computed from the code field `codeField` beside it. */
export function countryNameRule(ctx: FormRuleContext, codeField = 'CountryCodeExcludingIndia'): RuleOverrides {
  return {
    isEditable: () => false,
    // No code, no name; a code the lists do not know keeps what was there.
    Formula: (e: FieldElement) => {
      const codeId = codeIdBeside(e.name, codeField);
      if (str(ctx.getData(codeId)) === '') return stored(ctx, e.name) ? FORMULA_DELETE : undefined;
      return countryNameOf(ctx, codeId);
    },
  };
}
