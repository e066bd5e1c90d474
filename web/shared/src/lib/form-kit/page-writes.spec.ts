// The record's writes a page notes while it holds answers not confirmed, and
// what undoing them puts back.
import type { FieldDataType, FieldMetaRecord } from '../engine/types';
import { ReturnRecord } from '../engine/record';
import { PageWrites } from './page-writes';

const meta = (DataType: FieldDataType) => ({ DataType, Min: 0, Max: 0, Pattern: '', Enum: new Map(), AffectedIDs_Formula: [] }) as unknown as FieldMetaRecord;
const FIELDS = new Map<string, FieldMetaRecord>([
  ['S', meta('object')], ['S.A', meta('integer')], ['S.T', meta('array')], ['S.T.N', meta('integer')], ['S.T.R', meta('object')], ['S.T.R.X', meta('integer')],
]);
const RETURN = () => ({ ITR: { ITR2: { S: { A: 5, T: [{ N: 1 }] } } } });

/** Each write noted as the open page notes a rule's. */
const noted = (writes: PageWrites, record: ReturnRecord, id: string, write: () => void) => {
  writes.before(record, id);
  write();
  writes.after(record, id);
};

describe('the writes a page notes', () => {
  it.each([
    ['a value changed', (r: ReturnRecord) => r.setJsonDataByKey('S.A', 9), 'S.A'],
    ['a value removed', (r: ReturnRecord) => r.deleteJSONDataBykey('S.A'), 'S.A'],
    ['a cell of a stored row', (r: ReturnRecord) => r.setJsonDataByKey('S.T.0.N', 2), 'S.T.0.N'],
    ['an object created inside a stored row', (r: ReturnRecord) => r.setJsonDataByKey('S.T.0.R.X', 3), 'S.T.0.R.X'],
    ['a row the record did not hold', (r: ReturnRecord) => r.setJsonDataByKey('S.T.1.N', 4), 'S.T.1.N'],
    ['a cell of a row an empty text stood for', (r: ReturnRecord) => r.setJsonDataByKey('S.T.0.R.X', 3), 'S.T.0.R.X', { ITR: { ITR2: { S: { A: 5, T: [{ N: 1, R: '' }] } } } }],
    ['a value removed under a list the record did not hold (the delete creates it)', (r: ReturnRecord) => r.deleteJSONDataBykey('S.T.1.N'), 'S.T.1.N', { ITR: { ITR2: { S: { A: 5 } } } }],
  ])('%s, undone: the record as before', (_, write, id, start = RETURN()) => {
    const RETURN = () => structuredClone(start);
    const record = new ReturnRecord('ITR2', FIELDS, RETURN());
    const writes = new PageWrites();
    noted(writes, record, id, () => write(record));
    expect(record.held).not.toEqual(RETURN());
    expect(writes.undo(record)).toBe(1);
    expect(record.held).toEqual(RETURN());
    expect(writes.size).toBe(0);
  });

  it('a place written twice goes back to what it held before the first', () => {
    const record = new ReturnRecord('ITR2', FIELDS, RETURN());
    const writes = new PageWrites();
    noted(writes, record, 'S.A', () => record.setJsonDataByKey('S.A', 9));
    noted(writes, record, 'S.A', () => record.setJsonDataByKey('S.A', 11));
    writes.undo(record);
    expect(record.getJsonDataByKey('S.A')).toBe(5);
  });

  it('a place changed since by something else (a sub-page confirmed) is left as it is', () => {
    const record = new ReturnRecord('ITR2', FIELDS, RETURN());
    const writes = new PageWrites();
    noted(writes, record, 'S.A', () => record.setJsonDataByKey('S.A', 9));
    record.setJsonDataByKey('S.A', 12);
    expect(writes.undo(record)).toBe(0);
    expect(record.getJsonDataByKey('S.A')).toBe(12);
  });

  it('writes that stand (the page confirmed) are not undone', () => {
    const record = new ReturnRecord('ITR2', FIELDS, RETURN());
    const writes = new PageWrites();
    noted(writes, record, 'S.A', () => record.setJsonDataByKey('S.A', 9));
    writes.clear();
    expect(writes.undo(record)).toBe(0);
    expect(record.getJsonDataByKey('S.A')).toBe(9);
  });
});
