// The table-driven copy of pre-fill lines over a plain target: rows of inner
// lists under their own outer row (after appended outer rows), inner rows of
// every outer row run together, and bad lists named rather than thrown on.
import { describe, expect, it } from 'vitest';
import { getAnyDataByKey } from '../engine/record';
import { applyCopyLines, runPrefillPass, type CopyLine, type PrefillTarget } from './prefill-kit';

function target(doc: unknown): { t: PrefillTarget; written: Record<string, unknown> } {
  const written: Record<string, unknown> = {};
  const t: PrefillTarget = {
    read: (path) => getAnyDataByKey(path, doc as Record<string, unknown>),
    write: (id, v) => void (written[id] = v),
    typeOf: () => 'string',
    globals: new Map(),
  };
  return { t, written };
}

const HOUSES: readonly CopyLine[] = [
  { to: 'HP.Props', from: 'last.props', rows: true, lower: ['Name'] },
  { to: 'HP.Props[].Tenants', from: 'last.props[].tenants', rows: true, lower: ['Pan'] },
  { to: 'HP.Props', from: 'stmt.props', rows: true, append: true, named: { Rent: 'gross' } },
  { to: 'HP.Props[].Tenants', from: 'stmt.props[].tenants', rows: true, lower: ['Pan'] },
];

describe('applyCopyLines', () => {
  it('fills the inner rows of each outer row under the row that outer row went to, appended rows included', () => {
    const { t, written } = target({
      last: { props: [{ name: 'A', tenants: [{ pan: 'P1' }, { pan: 'P2' }] }, { name: 'B' }] },
      stmt: { props: [{ gross: 5, tenants: [{ pan: 'P3' }] }] },
    });
    const skipped: string[] = [];
    applyCopyLines(t, HOUSES, skipped);
    expect(written).toEqual({
      'HP.Props.0.Name': 'A', 'HP.Props.1.Name': 'B', 'HP.Props.0.Tenants.0.Pan': 'P1', 'HP.Props.0.Tenants.1.Pan': 'P2',
      'HP.Props.2.Rent': 5, 'HP.Props.2.Tenants.0.Pan': 'P3',
    });
    expect(skipped).toEqual([]);
  });

  it('runs the inner rows of every outer row together into one table, a second source after them', () => {
    const { t, written } = target({ banks: [{ rows: [{ no: '1' }] }, { rows: [{ no: '2' }, { no: '3' }] }], last: { banks: [{ rows: [{ no: '4' }] }] } });
    const counts = applyCopyLines(
      t,
      [
        { to: 'Refund.Banks', from: 'banks[].rows', rows: true, lower: ['No'] },
        { to: 'Refund.Banks', from: 'last.banks[].rows', rows: true, append: true, lower: ['No'] },
      ],
      [],
    );
    expect(written).toEqual({ 'Refund.Banks.0.No': '1', 'Refund.Banks.1.No': '2', 'Refund.Banks.2.No': '3', 'Refund.Banks.3.No': '4' });
    expect(counts.get('Refund.Banks')).toBe(4);
  });

  it('names an outer or inner value that is not a list, or a row that is not an object, and copies the rest', () => {
    const { t, written } = target({ last: { props: [{ name: 'A', tenants: { pan: 'P1' } }, 'x', { name: 'C', tenants: [7, { pan: 'P9' }] }] }, stmt: { props: 3 } });
    const skipped: string[] = [];
    applyCopyLines(t, HOUSES, skipped);
    expect(written).toEqual({ 'HP.Props.0.Name': 'A', 'HP.Props.2.Name': 'C', 'HP.Props.2.Tenants.1.Pan': 'P9' });
    expect(skipped).toEqual(['last.props.1', 'last.props.0.tenants', 'last.props.2.tenants.0', 'stmt.props']);
  });

  it.each([
    ['the lower-case key when both are there', { name: 'low', Name: 'High' }, 'low'],
    ['the key as the field spells it when only that is there', { Name: 'High' }, 'High'],
    ['nothing when neither is there', { other: 1 }, undefined],
  ])('a cased key reads %s', (_what, row, out) => {
    const { t, written } = target({ rows: [row], obj: row });
    const skipped: string[] = [];
    applyCopyLines(t, [{ to: 'T', from: 'rows', rows: true, cased: ['Name'] }, { to: 'O', from: 'obj', cased: ['Name'] }], skipped);
    expect(written['T.0.Name']).toBe(out);
    expect(written['O.Name']).toBe(out);
    expect(skipped).toEqual([]);
  });

  it('gives a row that is not an object no table row in a packed table, and a gap in a plain one', () => {
    const { t, written } = target({ list: [7, { name: 'A' }, 'x', { name: 'B' }] });
    const skipped: string[] = [];
    applyCopyLines(t, [{ to: 'P', from: 'list', rows: true, packed: true, lower: ['Name'] }, { to: 'G', from: 'list', rows: true, lower: ['Name'] }], skipped);
    expect(written).toEqual({ 'P.0.Name': 'A', 'P.1.Name': 'B', 'G.1.Name': 'A', 'G.3.Name': 'B' });
    expect(skipped).toEqual(['list.0', 'list.2']);
  });
});

describe('runPrefillPass', () => {
  it('runs copies and rules in their order, a later write winning, and one failing step stops no other', () => {
    const { t, written } = target({ a: { x: 'doc' } });
    const result = runPrefillPass(t, [
      { name: 'copies', lines: [{ to: 'R', from: 'a', lower: ['X'] }] },
      { name: 'broken', apply: () => { throw new Error('unforeseen'); } },
      { name: 'default', apply: ({ t: target }) => target.write('R.X', 'rule') },
    ]);
    expect(written).toEqual({ 'R.X': 'rule' });
    expect(result.skipped).toEqual(['broken']);
  });
});
