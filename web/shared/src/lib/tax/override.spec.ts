import { isOverridden, OverrideLife, overriddenAmount, overrideKeys, recordTypedAmount } from './override';

const keys = overrideKeys('234A');

/** Steps: ['type', value | undefined, computed now] or ['compute', computed, expected amount written]. */
type Step = ['type', number | undefined, number] | ['compute', number, number];

describe('amounts typed over a computed one', () => {
  it.each<[string, OverrideLife, Step[]]>([
    ['a value equal to the computed one is no override', 'untilCleared', [['type', 1000, 1000], ['compute', 5680, 5680]]],
    ['a typed amount stands while nothing changes', 'untilComputedChanges', [['type', 2000, 1000], ['compute', 1000, 2000], ['compute', 1000, 2000]]],
    ['new inputs win over an old typing', 'untilComputedChanges', [['type', 2000, 1000], ['compute', 5680, 5680], ['compute', 1000, 1000]]],
    ['until cleared it survives new inputs', 'untilCleared', [['type', 2000, 1000], ['compute', 5680, 2000]]],
    ['clearing the field drops it', 'untilCleared', [['type', 2000, 1000], ['type', undefined, 1000], ['compute', 5680, 5680]]],
    ['typing the computed amount drops it', 'untilCleared', [['type', 2000, 1000], ['type', 1000, 1000], ['compute', 5680, 5680]]],
    // A validation pass re-checks every field with the value it holds: the computed one.
    ['a re-check after validation records nothing', 'untilCleared', [['compute', 1000, 1000], ['type', 1000, 1000], ['compute', 5680, 5680]]],
    ['a re-check of a standing override keeps it', 'untilComputedChanges', [['type', 0, 1000], ['type', 0, 1000], ['compute', 1000, 0]]],
    // One changing recomputation keeps the typed amount, the next brings the computed one back.
    ['one change: the typed amount outlives one recomputation', 'oneChange', [['type', 2000, 5000], ['compute', 5000, 2000], ['compute', 5000, 5000]]],
    ['one change: recorded again, it outlives one more', 'oneChange', [['type', 2000, 5000], ['compute', 5000, 2000], ['type', 2000, 5000], ['compute', 5000, 2000], ['compute', 5000, 5000]]],
    ['one change: confirming the computed amount arms nothing', 'oneChange', [['type', 700, 700], ['compute', 900, 900]]],
  ])('%s', (_name, life, steps) => {
    const store = new Map<string, unknown>();
    for (const s of steps) {
      if (s[0] === 'type') recordTypedAmount(store, keys, s[1], s[2]);
      else expect(overriddenAmount(store, keys, life, s[1])).toBe(s[2]);
    }
  });
  it('keeps its state under the amount name and is off in fresh working values', () => {
    const store = new Map<string, unknown>();
    expect(isOverridden(store, keys)).toBe(false);
    recordTypedAmount(store, keys, 300, 100);
    expect([store.get('234AUpdated'), store.get('234ANew'), store.get('234AComputed')]).toEqual([true, 300, 100]);
  });
});
