import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { LookupTables } from './lookups';

const dir = resolve(process.cwd(), 'shared/assets/lookups');
const read = async (n: string) => JSON.parse(readFileSync(resolve(dir, n), 'utf8'));

describe('lookup tables', async () => {
  const t = await LookupTables.load(read);

  it.each([
    ['state', 110025, undefined],
    ['state', 110001, '09'],
    ['state', 999998, undefined],
    ['country', '12345', 'Not Applicable'],
    ['country', '9999', 'OTHERS'],
    ['country', '93', 'AFGHANISTAN'],
    ['trDTAA', '44', '90'],
    ['trDTAA', '93', '91'],
    ['ifsc', 'HDFC0000001', 'HDFC Bank'],
    ['ifsc', 'HDF', ''],
    ['isin', 'INE009A01021', ' INFOSYS LIMITED'],
    ['isin', 'XX0000000000', ''],
    ['other', 'x', undefined],
  ])('%s of %j', (type, key, expected) => expect(t.getSpecialEnumValue(type, key)).toBe(expected));

  it('gives the whole state list of a multi-state PIN', () => {
    expect(t.getSpecialEnum('x', 'state', 396235)).toEqual(['11', '07', '08']);
    expect(t.getSpecialEnum('x', 'state', 110001)).toEqual(['09']);
    expect(t.getSpecialEnum('x', 'state', 999998)).toBeUndefined();
    expect(t.getSpecialEnum('x', 'country', 1)).toBeUndefined();
  });

  it('holds the reduced PIN list', () => expect(t.pinCount).toBeGreaterThan(19000));
});
