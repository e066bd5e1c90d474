import { concreteId, getMapKey, indexAfter, splitPath, splitRow, Titlex, UnsafePathError } from './paths';

describe('field-id paths', () => {
  it.each([
    ['A.B.0.C.12.D', 'A.B.C.D'],
    ['A.B', 'A.B'],
    ['Tax_Paid.TDSonSalaries.TDSonSalary.0.TotalTDSSal', 'Tax_Paid.TDSonSalaries.TDSonSalary.TotalTDSSal'],
    ['T.L.3', 'T.L'],
    ['A.0ab.1', 'A.0ab'],
  ])('getMapKey(%s) = %s', (id, key) => expect(getMapKey(id)).toBe(key));

  it.each([
    ['T.L', 'T.L.12.A', '12'],
    ['T.L', 'T.L.3', '3'],
    ['T.L', 'T.L', undefined],
    ['T.L', 'T.L.', undefined],
    ['T.L', 'T.L.3x.A', undefined],
    ['T.L', 'T.LX.3.A', undefined],
    ['T.L', 'T.L.A.3', undefined],
    ['T.L', 'U.T.L.3', undefined],
  ])('indexAfter(%s, %s) = %s', (prefix, id, index) => expect(indexAfter(prefix, id)).toBe(index));

  it.each([
    ['80C', 'P80C'],
    ['0abc', '0abc'],
    ['PartB-TI', 'PartB_TI'],
    ['slno', 'Slno'],
    ['', ''],
    ['A-B-C', 'A_B-C'],
  ])('Titlex(%s) = %s', (name, seg) => expect(Titlex(name)).toBe(seg));

  it('refuses prototype segments', () => {
    for (const p of ['__proto__.x', 'A.constructor', 'A.prototype.B']) expect(() => splitPath(p)).toThrow(UnsafePathError);
  });

  it('finds the innermost row and rebuilds concrete ids', () => {
    expect(splitRow('A.1.B.2.C')).toEqual({ table: 'A.1.B', index: 2, rest: 'C' });
    expect(splitRow('A.B')).toBeUndefined();
    expect(concreteId('A.B.C', 'A.B', 'A.3.B')).toBe('A.3.B.C');
    expect(concreteId('X.Y', 'A.B', 'A.3.B')).toBe('X.Y');
    expect(concreteId('A', '', '')).toBe('A');
  });
});
