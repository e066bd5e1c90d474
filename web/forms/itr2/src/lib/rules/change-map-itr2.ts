// The ITR-2 rule map: one map per part with exactly the ids of its table,
// copied into `changeMapITR2` after `createStaticMap()`.
import './field-reads';
import type { FieldRuleRecord, RuleMap } from 'orvane-shared/lib/engine/types';
import { buildRules, PASS, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { createStaticMap, PART_NAMES, fieldIdsOf, type PartName } from '../definition/itr2-definition';
import { PART_RULES } from './part-rules';

export type ITR2PartRuleMaps = Record<PartName, RuleMap>;

// Groups that hold a rule but no table entry (the loss-adjustment pages' headings).
const RULE_ONLY: Partial<Record<PartName, string[]>> = {
  ScheduleBFLA: ['ScheduleBFLA.ScheduleBFLA_Gr766'],
  ScheduleCYLA: ['ScheduleCYLA.ScheduleCYLA_Gr765'],
};

const headingRule = (): FieldRuleRecord => ({
  isMandatory: () => false,
  isEditable: () => true,
  isAvailable: () => true,
  Formula: () => undefined,
  changeValidation: () => PASS,
  saveValidation: () => '',
  EnumCondition: () => undefined,
});

export function buildPartRules(ctx: FormRuleContext, part: PartName): RuleMap {
  const map = buildRules(ctx, fieldIdsOf(part), PART_RULES[part]?.(ctx) ?? {});
  for (const id of RULE_ONLY[part] ?? []) map.set(id, headingRule());
  return map;
}

export function buildPartRuleMaps(ctx: FormRuleContext): ITR2PartRuleMaps {
  return Object.fromEntries(PART_NAMES.map((p) => [p, buildPartRules(ctx, p)])) as ITR2PartRuleMaps;
}

/** `createStaticMap`, then every part map copied in part order into one map. */
export function buildChangeMapITR2(parts: ITR2PartRuleMaps): RuleMap {
  createStaticMap();
  const out: RuleMap = new Map();
  for (const p of PART_NAMES) for (const [k, v] of parts[p]) out.set(k, v);
  return out;
}
