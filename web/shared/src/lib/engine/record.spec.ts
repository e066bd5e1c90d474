import { FieldDataType, FieldMetaRecord } from './types';
import { ReturnRecord, getAnyDataByKey, setAnyDataByKey } from './record';

function table(entries: Array<[string, FieldDataType]>): Map<string, FieldMetaRecord> {
  return new Map(
    entries.map(([k, t]) => [
      k,
      {
        FieldName: k, Min: 0, Max: 0, Pattern: '', DataType: t, Enum: new Map(), JSONTag: k,
        ErrorMessages: { basic: [], validation: [] }, WarningMessages: [], PrefillTag: '',
        AffectedIDs: [], AffectedIDs_Formula: [], FormulaType: 0,
      },
    ]),
  );
}

const fields = table([
  ['T', 'object'], ['T.L', 'array'], ['T.L.A', 'integer'], ['T.L.N', 'number'], ['T.L.S', 'string'],
  ['X', 'object'], ['X.Y', 'object'], ['X.Y.Z', 'string'], ['P', 'object'], ['P.Q', 'array'], ['P.Q.R', 'string'],
]);
const rec = () => new ReturnRecord('ITR1', fields);

describe('ReturnRecord', () => {
  it('reads several cells of a row as one read of each would', () => {
    const r = rec();
    r.setJsonDataByKey('T.L', [{ A: 'x', N: '2.5', S: null }, 'not a row']);
    for (const row of ['T.L.0', 'T.L.1', 'T.L.7']) {
      const cells = ['A', 'N', 'S', 'Unknown'];
      expect(r.getCellsByKey(row, cells)).toEqual(cells.map((c) => r.getJsonDataByKey(`${row}.${c}`)));
    }
  });

  it('creates the path with padding rows', () => {
    const r = rec();
    r.setJsonDataByKey('T.L.3.A', 5);
    expect(r.part).toEqual({ T: { L: [{}, {}, {}, { A: 5 }] } });
  });

  it.each([
    ['T.L.0.A', '', 0],
    ['T.L.0.A', '12.9', 12],
    ['T.L.0.A', 'abc', 0],
    ['T.L.0.N', '12.9', 12.9],
    ['T.L.0.N', '', 0],
    ['T.L.0.N', 'x', 0],
    ['T.L.0.S', '12.9', '12.9'],
  ])('setJsonDataByKey(%s, %j) stores %j', (key, value, stored) => {
    const r = rec();
    r.setJsonDataByKey(key, value);
    expect(getAnyDataByKey(key, r.part)).toBe(stored);
  });

  it('ignores absent values and unknown keys', () => {
    const r = rec();
    r.setJsonDataByKey('T.L.0.A', undefined);
    r.setJsonDataByKey('Unknown.K', 1);
    expect(r.part).toEqual({});
  });

  it('reads with type defaults and raw', () => {
    const r = rec();
    r.part['T'] = { L: [{ A: 'abc', S: 'x' }, { A: '7' }] };
    expect(r.getJsonDataByKey('T.L.0.A')).toBe(0);
    expect(r.getJsonDataByKey('T.L.1.A')).toBe('7');
    expect(r.getJsonDataByKey('T.L.5.S')).toBe('');
    expect(r.getJsonDataByKey('P.Q')).toEqual([]);
    expect(r.getJsonDataByKey('Unknown')).toBe('');
    expect(r.getRawDataByKey('T.L.5.S')).toBeNull();
    expect(r.getRawDataByKey('T.L.1.A')).toBe('7');
    expect(r.getRawDataByKey('Unknown')).toBeNull();
    expect(r.getJsonDataByKey('T.L.0.S', 'other')).toBeUndefined();
  });

  it('deletes list items with a shift and properties', () => {
    const r = rec();
    r.part['T'] = { L: [{ S: 'a' }, { S: 'b' }, { S: 'c' }] };
    r.deleteJSONDataBykey('T.L.1');
    expect(r.getJsonDataByKey('T.L')).toEqual([{ S: 'a' }, { S: 'c' }]);
    r.deleteJSONDataBykey('T.L.0.S');
    expect(r.getJsonDataByKey('T.L')).toEqual([{}, { S: 'c' }]);
  });

  it('creates a missing parent as object or list by its type', () => {
    const r = rec();
    r.deleteJSONDataBykey('X.Y.Z');
    expect(r.part).toEqual({ X: { Y: {} } });
    r.deleteJSONDataBykey('P.Q.0');
    expect(r.part['P']).toEqual({ Q: [] });
  });

  it('never walks into the prototype', () => {
    const r = rec();
    r.setJsonDataByKey('__proto__.polluted', 'x');
    expect(() => setAnyDataByKey('__proto__.polluted', 'x', {})).toThrow();
    expect(({} as Record<string, unknown>)['polluted']).toBeUndefined();
    expect(getAnyDataByKey('T.toString', { T: {} })).toBeUndefined();
  });
});

describe('ReturnRecord log of a pass', () => {
  const filled = () => {
    const r = rec();
    r.setJsonDataByKey('T.L', [{ A: 1 }, { A: 2 }, { A: 3 }]);
    r.setJsonDataByKey('X.Y.Z', 'z');
    return r;
  };
  it.each<[string, (r: ReturnRecord) => unknown, string[] | undefined]>([
    ['a plain value read', (r) => r.getJsonDataByKey('T.L.0.A'), []],
    ['cells read', (r) => r.getCellsByKey('T.L.0', ['A', 'S']), []],
    ['a cell written', (r) => r.setJsonDataByKey('T.L.0.A', 7), ['T.L.0.A']],
    // The rows after a deleted one move down: the list stands for them.
    ['a row deleted', (r) => r.deleteJSONDataBykey('T.L.1'), ['T.L']],
    ['a cell deleted', (r) => r.deleteJSONDataBykey('X.Y.Z'), ['X.Y']],
    // Whoever holds a list or object may change it in place: nothing can be told after.
    ['a list stored', (r) => r.setJsonDataByKey('T.L', [{ A: 9 }]), undefined],
    ['a list read', (r) => r.getJsonDataByKey('T.L'), undefined],
    ['an object read raw', (r) => r.getRawDataByKey('X.Y'), undefined],
    ['the part handed out', (r) => r.part, undefined],
    ['the record handed out', (r) => r.internalJson, undefined],
    ['a reset', (r) => r.reset(), undefined],
  ])('%s', (_, act, written) => {
    const r = filled();
    r.beginPass();
    const mark = r.mark()!;
    act(r);
    expect(r.writtenSince(mark)).toEqual(written);
    r.endPass();
  });

  it('tells nothing outside the pass a mark was taken in', () => {
    const r = filled();
    expect(r.mark()).toBeUndefined();
    r.beginPass();
    const mark = r.mark()!;
    r.beginPass(); // a pass inside it joins it
    r.setJsonDataByKey('T.L.0.A', 7);
    r.endPass();
    expect(r.writtenSince(mark)).toEqual(['T.L.0.A']);
    r.endPass();
    r.beginPass();
    expect(r.writtenSince(mark)).toBeUndefined();
    r.endPass();
  });
});
