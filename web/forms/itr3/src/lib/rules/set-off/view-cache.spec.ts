import { describe, expect, it } from 'vitest';
import type { Reader } from './view';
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
