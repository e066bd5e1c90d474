// The ITR-3 rule map: one map per schedule key with exactly the ids of its
// table, copied into `changeMapITR3` after `createStaticMap()`.
import './field-reads';
import type { RuleMap } from 'orvane-shared/lib/engine/types';
import { mergeAll, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { buildRules, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { createStaticMap, fieldIdsOf, SCHEDULE_KEYS, type ScheduleKey } from '../definition/itr3-definition';
import { KEY_RULES } from './key-rules';
import { tileRules } from './tile-rules';

export type ITR3KeyRuleMaps = Record<ScheduleKey, RuleMap>;

export function buildKeyRules(ctx: FormRuleContext, key: ScheduleKey): RuleMap {
  // A schedule's own rules, and the dashboard's rule of its root record.
  return buildRules(ctx, fieldIdsOf(key), mergeAll(KEY_RULES[key]?.(ctx) ?? {}, rulesOfKey(key, tileRules(ctx))));
}

export function buildKeyRuleMaps(ctx: FormRuleContext): ITR3KeyRuleMaps {
  return Object.fromEntries(SCHEDULE_KEYS.map((k) => [k, buildKeyRules(ctx, k)])) as ITR3KeyRuleMaps;
}

/** `createStaticMap`, then every key's map copied in key order into one map. */
export function buildChangeMapITR3(keys: ITR3KeyRuleMaps): RuleMap {
  createStaticMap();
  const out: RuleMap = new Map();
  for (const k of SCHEDULE_KEYS) for (const [id, v] of keys[k]) out.set(id, v);
  return out;
}
