import { KEY_FIELD_TABLES, keyOf, type ScheduleKey } from './itr3-definition';

// Field counts of the balance sheet and the accounts that go with it.
const COUNTS: Array<[ScheduleKey, number]> = [
  ['PARTA_BS', 95], ['ManufacturingAccount', 27], ['TradingAccount', 55], ['PARTA_OI', 113], ['PARTA_QD', 33],
  ['ScheduleICDS', 46], ['ScheduleGST', 4],
];

describe('ITR-3 business accounts tables', () => {
  it.each(COUNTS)('%s holds %i ids, each beginning with the key', (key, n) => {
    const table = KEY_FIELD_TABLES[key];
    expect(table.size).toBe(n);
    for (const id of table.keys()) expect(keyOf(id)).toBe(key);
  });
});
