import { describe, expect, it } from 'vitest';
import { base64ToText } from '../bridge/text-base64';
import { buildReturnDraft } from './drafts';
import { keepFieldsWithDraft, keepWithDraft, keptValuesOf, restoreKeptFields, restoreKeptValues } from './kept-values';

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

  it('keeps the named fields the return holds beside the working values, and puts back only those', () => {
    keepFieldsWithDraft(['Page.Choice', 'Page.Box']);
    const record: Record<string, unknown> = { 'Page.Choice': 'M', 'Page.Box': '', 'Page.Other': 'X' };
    const kept = keptValuesOf(new Map([['Kept_A', 1]]), (id) => record[id] ?? null);
    expect(kept).toEqual({ Kept_A: 1, 'Page.Choice': 'M' });
    const back: Record<string, unknown> = {};
    restoreKeptFields((id, v) => (back[id] = v), { ...kept, 'Page.Other': 'Y', 'Page.Box': { x: 1 } });
    expect(back).toEqual({ 'Page.Choice': 'M' });
    // The working values a draft kept are not fields of the return.
    const g = new Map<string, unknown>();
    restoreKeptValues(g, kept);
    expect(Object.fromEntries(g)).toEqual({ Kept_A: 1 });
  });
});
