/**
 * Computed amounts a user may type over (interest and fees on some returns).
 *
 * An amount counts as overridden only when the user typed it and it differs
 * from the amount computed at that moment; a value that equals the computed
 * one (as every value does after a validation pass re-checks the fields) is
 * no override. How long a typed amount then stands is the form's choice:
 * - 'untilCleared': until the user clears the field or types the computed amount;
 * - 'untilComputedChanges': also until the computed amount moves away from
 *   what it was when the user typed (new inputs win over an old typing);
 * - 'oneChange': it outlives one recomputation that gives another amount and
 *   then gives way, unless it was recorded again in between (a page confirm).
 *
 * The state lives in the engine's working values under three keys per
 * amount, so registering the form (which resets them) drops all overrides.
 */

export type OverrideLife = 'untilCleared' | 'untilComputedChanges' | 'oneChange';

/** Where the override state is kept (the engine's working values). */
export interface OverrideStore {
  get(key: string): unknown;
  set(key: string, value: unknown): void;
}

export interface OverrideKeys {
  /** true while the typed amount stands. */
  flag: string;
  /** The amount typed. */
  typed: string;
  /** The computed amount at the time of typing. */
  computedAtTyping: string;
}

/** The keys of an amount named `name` ("234A" -> "234AUpdated", "234ANew", "234AComputed"). */
export function overrideKeys(name: string): OverrideKeys {
  return { flag: `${name}Updated`, typed: `${name}New`, computedAtTyping: `${name}Computed` };
}

/**
 * Records what the user typed (`undefined` when the field was cleared)
 * against the amount computed now.
 */
export function recordTypedAmount(store: OverrideStore, keys: OverrideKeys, typed: number | undefined, computed: number): void {
  if (typed === undefined || !Number.isFinite(typed) || typed === computed) {
    store.set(keys.flag, false);
    return;
  }
  store.set(keys.flag, true);
  store.set(keys.typed, typed);
  store.set(keys.computedAtTyping, computed);
}

/** Whether a typed amount stands now. */
export function isOverridden(store: OverrideStore, keys: OverrideKeys): boolean {
  return store.get(keys.flag) === true && Number.isFinite(Number(store.get(keys.typed)));
}

/** The amount to write after a recomputation that gave `computed`. */
export function overriddenAmount(store: OverrideStore, keys: OverrideKeys, life: OverrideLife, computed: number): number {
  if (!isOverridden(store, keys)) return computed;
  if (life === 'oneChange') {
    const typed = Number(store.get(keys.typed));
    if (typed !== computed) store.set(keys.flag, false);
    return typed;
  }
  if (life === 'untilComputedChanges' && Number(store.get(keys.computedAtTyping)) !== computed) {
    store.set(keys.flag, false);
    return computed;
  }
  return Number(store.get(keys.typed));
}
