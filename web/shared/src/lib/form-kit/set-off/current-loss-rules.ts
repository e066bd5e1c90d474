// The year's own losses of Schedule CFL where the section of filing lets the
// user type them: a typed loss may be lower than the computed one, never
// higher (message 1, on change and on save).
import { num, type RuleOverrides } from '../rule-kit';
import { onChangeAndSave } from './messages';

export function currentLossRules<K extends string>(
  kinds: readonly K[],
  cell: (k: K) => string,
  computed: () => Record<K, number>,
): Record<string, RuleOverrides> {
  return Object.fromEntries(kinds.map((k) => [cell(k), onChangeAndSave((e) => (num(e.value) > computed()[k] ? 0 : undefined))]));
}
