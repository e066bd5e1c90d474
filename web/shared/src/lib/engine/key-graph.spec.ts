import { FieldMetaRecord, FieldTable } from './types';
import { keyGraphOf } from './key-graph';

const record = (affected: string[]) => ({ AffectedIDs_Formula: affected }) as unknown as FieldMetaRecord;

describe('key graph', () => {
  it('numbers each key once per table and keeps a record list as those numbers', () => {
    const total = record(['A.Total', 'B.Sum', 'A.Total']);
    const table: FieldTable = new Map([['A.Amount', total]]);
    const graph = keyGraphOf(table);
    expect(keyGraphOf(table)).toBe(graph);
    expect([...graph.dependantsOf(total)]).toEqual([0, 1, 0]);
    expect(graph.numberOf('B.Sum')).toBe(1);
    expect(graph.numberOf('C.New')).toBe(2);
    expect(keyGraphOf(new Map()).numberOf('C.New')).toBe(0);
  });

  it('works a record list out again when the list is replaced', () => {
    const meta = record(['X.One']);
    const graph = keyGraphOf(new Map([['X.In', meta]]));
    expect([...graph.dependantsOf(meta)]).toEqual([0]);
    meta.AffectedIDs_Formula = ['X.Two', 'X.One'];
    expect([...graph.dependantsOf(meta)]).toEqual([1, 0]);
  });

  it.each([
    ['A', ['A'], ['A']],
    ['A.List.Cell', ['A', 'List', 'Cell'], ['A', 'A.List', 'A.List.Cell']],
  ])('splits %s into its segments and prefixes once, the same arrays each time', (key, segs, prefixes) => {
    const graph = keyGraphOf(new Map());
    const split = graph.prefixesOf(key);
    expect(split).toEqual({ segs, prefixes });
    expect(graph.prefixesOf(key)).toBe(split);
  });

  it('counts the keys numbered so far', () => {
    const graph = keyGraphOf(new Map([['A.In', record(['A.Out', 'A.Sum', 'A.Out'])]]));
    expect(graph.size).toBe(0);
    graph.dependantsOf(record(['A.Out', 'A.Sum', 'A.Out']));
    expect(graph.size).toBe(2);
  });

  it('gives scratch slots of -1 covering every numbered key', () => {
    const graph = keyGraphOf(new Map());
    for (let i = 0; i < 40; i++) graph.numberOf(`K.${i}`);
    const slots = graph.slots();
    expect(slots.length).toBeGreaterThanOrEqual(40);
    expect(slots.every((s) => s === -1)).toBe(true);
  });
});
