import { describe, expect, it } from 'vitest';
import { base64ToText } from '../bridge/text-base64';
import { buildReturnDraft } from './drafts';
import { keepWithDraft, keptValuesOf, restoreKeptValues } from './kept-values';

describe('working values kept with the return draft', () => {
  keepWithDraft(['Kept_A', 'Kept_B']);
  it('writes only the kept keys holding a number or a text, and nothing when none', () => {
    const g = new Map<string, unknown>([['Kept_A', 40000], ['Kept_B', { x: 1 }], ['systemDate', '2026-07-15']]);
    expect(keptValuesOf(g)).toEqual({ Kept_A: 40000 });
    expect(keptValuesOf(new Map())).toBeUndefined();
    const info = (kept?: Record<string, number | string>) => JSON.parse(base64ToText(buildReturnDraft({}, 'ITR2', '26', [], new Date(2026, 6, 15), 'saved', kept).info));
    expect(info(keptValuesOf(g)).kept).toEqual({ Kept_A: 40000 });
    expect('kept' in info(undefined)).toBe(false);
  });
  it.each<[string, unknown, Record<string, unknown>]>([
    ['kept keys', { Kept_A: 40000, Kept_B: '123456789012345' }, { Kept_A: 40000, Kept_B: '123456789012345' }],
    ['a key no form keeps, an odd value', { systemDate: '1999-01-01', Kept_A: { x: 1 }, Kept_B: NaN }, {}],
    ['no record', undefined, {}],
    ['a list', ['Kept_A'], {}],
  ])('restores %s', (_name, kept, want) => {
    const g = new Map<string, unknown>();
    restoreKeptValues(g, kept);
    expect(Object.fromEntries(g)).toEqual(want);
  });
});
