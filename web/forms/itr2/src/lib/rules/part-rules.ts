// Each part's rule overrides, by part. A part without an entry keeps the
// defaults for all its fields: constant flags, no formula, the basic check
// of its table entry, no save check and no code condition.
import type { FormRuleContext, RuleOverrides } from '../../../../../shared/src/lib/form-kit/rule-kit';
import type { PartName } from '../definition/itr2-definition';

export type PartRules = (ctx: FormRuleContext) => Record<string, RuleOverrides>;

export const PART_RULES: Partial<Record<PartName, PartRules>> = {};
