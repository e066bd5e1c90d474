// ITR-3's business accounts: the rules of each schedule key.
import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';
import { stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldTable } from 'orvane-shared/lib/engine/types';
import { plAccountRules } from './pl.rules';
import { presumptiveRules } from './presumptive.rules';

const inRow = (fields: FieldTable, id: string) => {
  const parts = id.split('.');
  return parts.slice(1, -1).some((_, i) => fields.get(parts.slice(0, i + 2).join('.'))?.DataType === 'array');
};

/**
 * Amounts of an account that every return carries start at 0: a formula that
 * writes 0 where nothing is stored and leaves any value entered. A row's
 * amounts are asked for instead.
 */
export function zeroDefaults(ctx: FormRuleContext, key: string, rules: Record<string, RuleOverrides>): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const [id, meta] of ctx.fields) {
    if (!id.startsWith(`${key}.`) || !meta.Mandatory || meta.DataType !== 'integer' || rules[id]?.Formula || inRow(ctx.fields, id)) continue;
    out[id] = { Formula: (e) => (stored(ctx, e.name) ? undefined : 0) };
  }
  return out;
}

/** Part A - P & L: the account (items 13 to 60, 65, 66) and items 61 to 64. */
export function partaPlRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const rules = mergeAll(plAccountRules(ctx), presumptiveRules(ctx));
  return mergeAll(rules, zeroDefaults(ctx, 'PARTA_PL', rules));
}
