// The record of what a pre-fill wrote into: a part counts once a value went
// into it, an empty write does not count, and the record travels with the draft.
import { describe, expect, it } from 'vitest';
import { keptValuesOf, restoreKeptValues } from '../engine/kept-values';
import type { PrefillTarget } from './prefill-kit';
import { PREFILLED_PARTS, recordingPrefilledParts, wasPrefilled } from './prefilled-parts';

function target(): PrefillTarget & { written: Map<string, unknown> } {
  const written = new Map<string, unknown>();
  return { written, read: () => undefined, write: (id, v) => void written.set(id, v), typeOf: () => 'integer', globals: new Map() };
}

describe('the parts a pre-fill wrote into', () => {
  it.each([
    ['a salary figure', [['Gross_Total_Income.Income_From_Salary.Salary', 600000]], 'Gross_Total_Income.Income_From_Salary', true],
    ['a row of a table', [['Gross_Total_Income.Income_From_HP.PropertyDetails.0.IfLetOut', 'L']], 'Gross_Total_Income.Income_From_HP', true],
    ['an empty text and a missing value', [['Gross_Total_Income.Income_From_OS.X', ''], ['Gross_Total_Income.Income_From_OS.Y', undefined]], 'Gross_Total_Income.Income_From_OS', false],
    ['another head only', [['Gross_Total_Income.Income_From_BP.X', 1]], 'Gross_Total_Income.Income_From_Salary', false],
  ] as const)('%s', (_case, writes, part, want) => {
    const t = target();
    const rec = recordingPrefilledParts(t);
    for (const [id, v] of writes) rec.write(id, v);
    expect(wasPrefilled(t.globals, part)).toBe(want);
    // Every write still reaches the record.
    expect([...t.written.keys()]).toEqual(writes.map(([id]) => id));
  });

  it('says nothing was pre-filled of a return that never went through a pre-fill', () => {
    expect(wasPrefilled(new Map(), 'Gross_Total_Income.Income_From_Salary')).toBe(false);
  });

  it('is kept with the draft and comes back with it', () => {
    const t = target();
    recordingPrefilledParts(t).write('Gross_Total_Income.Income_From_Salary.Salary', 1);
    const kept = keptValuesOf(t.globals);
    expect(kept?.[PREFILLED_PARTS]).toBe('Gross_Total_Income.Income_From_Salary');
    const resumed = new Map<string, unknown>();
    restoreKeptValues(resumed, JSON.parse(JSON.stringify(kept)));
    expect(wasPrefilled(resumed, 'Gross_Total_Income.Income_From_Salary')).toBe(true);
  });
});
