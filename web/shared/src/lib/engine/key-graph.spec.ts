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

  it('gives scratch slots of -1 covering every numbered key', () => {
    const graph = keyGraphOf(new Map());
    for (let i = 0; i < 40; i++) graph.numberOf(`K.${i}`);
    const slots = graph.slots();
    expect(slots.length).toBeGreaterThanOrEqual(40);
    expect(slots.every((s) => s === -1)).toBe(true);
  });
});
