// Stands in for the form kit's rule kit while the message probe is bundled:
// the same exports, and every field's rules recorded as they are built.
import { buildRules as buildRulesOfKit, type FormRuleContext, type RuleOverrides } from '../../shared/src/lib/form-kit/rule-kit';
export * from '../../shared/src/lib/form-kit/rule-kit';

export const recordedRules: Array<[string, RuleOverrides]> = [];

export function buildRules(
  ctx: FormRuleContext,
  ids: readonly string[],
  overrides: Record<string, RuleOverrides>,
  defaults: (id: string) => RuleOverrides = () => ({}),
) {
  for (const id of ids) recordedRules.push([id, { ...defaults(id), ...overrides[id] }]);
  return buildRulesOfKit(ctx, ids, overrides, defaults);
}
