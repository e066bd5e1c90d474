import { registerITR3 } from '../rules/engine-testing';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from './filled-accounts.fixture';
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

describe('ITR-3 business accounts in a return', () => {
  it('an import of the filled accounts, recomputed whole, exports every value in the same key order', () => {
    const engine = registerITR3();
    const filled = { ...FILLED_ACCOUNTS, ...FILLED_OTHER_INFORMATION };
    const ret = structuredClone(TRADER) as { ITR: { ITR3: Record<string, unknown> } };
    Object.assign(ret.ITR.ITR3, filled);
    expect(engine.importReturn(JSON.stringify(ret))).toBe('');
    engine.triggerAllFormulae();
    const out = JSON.parse(engine.exportReturn()).ITR.ITR3 as Record<string, unknown>;
    for (const [key, block] of Object.entries(filled)) expect(JSON.stringify(out[key]), key).toBe(JSON.stringify(block));
  });
});
