import { describe, expect, it } from 'vitest';
import { ReturnRecord } from '../../engine/record';
import type { FieldMetaRecord } from '../../engine/types';
import type { Readers as Reader } from '../values';
import { lastResult } from './view-cache';

const readerOf = (values: Record<string, unknown>): Reader => ({
  n: (id) => Number(values[id] ?? 0),
  s: (id) => String(values[id] ?? ''),
  rows: (id) => (Array.isArray(values[id]) ? (values[id] as Array<Record<string, unknown>>) : []),
});

describe('a kept schedule view', () => {
  it('is built again as soon as anything it read moves, and kept while nothing did', () => {
    let builds = 0;
    const view = lastResult((r) => (builds++, r.s('edit') === 'Y' ? r.n('typed') : r.n('a') + r.n('b')));
    const values: Record<string, unknown> = { a: 1, b: 2, typed: 9 };
    const r = readerOf(values);
    expect([view(r), view(r)]).toEqual([3, 3]);
    expect(builds).toBe(1);
    values['b'] = 5;
    expect(view(r)).toBe(6);
    // A branch taken afresh brings its own reads.
    values['edit'] = 'Y';
    expect(view(r)).toBe(9);
    values['typed'] = 4;
    expect(view(r)).toBe(4);
    // A value read only on the branch not taken does not matter.
    values['a'] = 100;
    const before = builds;
    expect(view(r)).toBe(4);
    expect(builds).toBe(before);
  });

  it('a view built on a kept view still sees what the inner one read', () => {
    const inner = lastResult((r) => r.n('head'));
    const outer = lastResult((r) => inner(r) * 2 + r.n('pool'));
    const values: Record<string, unknown> = { head: 10, pool: 1 };
    const r = readerOf(values);
    expect(inner(r)).toBe(10);
    expect(outer(r)).toBe(21);
    values['head'] = 20;
    expect(outer(r)).toBe(41);
    expect(inner(r)).toBe(20);
  });

  it('a view that reads rows is never kept', () => {
    let builds = 0;
    const view = lastResult((r) => (builds++, r.rows('t').length));
    const r = readerOf({ t: [{}, {}] });
    expect([view(r), view(r)]).toEqual([2, 2]);
    expect(builds).toBe(2);
  });
});

describe('a kept schedule view within a pass of formulas', () => {
  const meta = (DataType: FieldMetaRecord['DataType']): FieldMetaRecord => ({
    FieldName: '', Min: 0, Max: 0, Pattern: '', DataType, Enum: new Map(), JSONTag: '', ErrorMessages: { basic: [], validation: [] },
    WarningMessages: [], PrefillTag: '', AffectedIDs: [], AffectedIDs_Formula: [], FormulaType: 0,
  });
  const fields = new Map<string, FieldMetaRecord>([
    ['S', meta('object')], ['S.A', meta('integer')], ['S.B', meta('integer')], ['S.Other', meta('integer')], ['S.G', meta('object')],
    ['S.G.C', meta('integer')],
  ]);
  // The reader a form's rules get: reads through the record, the pass's log from it.
  const setUp = () => {
    const record = new ReturnRecord('ITR3', fields);
    for (const [id, v] of [['S.A', 1], ['S.B', 2], ['S.G.C', 3]] as const) record.setJsonDataByKey(id, v);
    let reads = 0;
    const r: Reader = {
      n: (id) => (reads++, Number(record.getJsonDataByKey(id))),
      s: (id) => (reads++, String(record.getJsonDataByKey(id))),
      rows: () => [],
      mark: () => record.mark(),
      writtenSince: (m) => record.writtenSince(m),
    };
    const view = lastResult((x) => x.n('S.A') + x.n('S.B') + x.n('S.G.C'));
    return { record, r, view, reads: () => reads };
  };

  it.each<[string, (record: ReturnRecord) => void, number]>([
    ['a value it did not read written', (rec) => rec.setJsonDataByKey('S.Other', 50), 6],
    ['a value it read written', (rec) => rec.setJsonDataByKey('S.B', 20), 24],
    ['an object above a value it read deleted', (rec) => rec.deleteJSONDataBykey('S.G.C'), 3],
    ['the object holding what it read stored anew', (rec) => rec.setJsonDataByKey('S.G', { C: 30 }), 33],
  ])('%s: gives the view of the record as it stands', (_, write, want) => {
    const { record, r, view } = setUp();
    record.beginPass();
    expect(view(r)).toBe(6);
    write(record);
    expect(view(r)).toBe(want);
    record.endPass();
  });

  it('reads nothing again while the pass wrote nothing it read; checks every read once the pass is over', () => {
    const { record, r, view, reads } = setUp();
    record.beginPass();
    view(r);
    const built = reads();
    record.setJsonDataByKey('S.Other', 50);
    expect(view(r)).toBe(6);
    expect(reads()).toBe(built);
    record.endPass();
    record.setJsonDataByKey('S.A', 10);
    expect(view(r)).toBe(15);
  });
});
