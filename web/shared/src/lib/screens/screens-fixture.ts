// A small form for screen tests: a page with an amount, a computed total, a
// PAN, and a table with capacity 3 whose rows feed the total.

import { FormEngine } from '../engine/engine';
import { toDecimal } from '../engine/record';
import { buildForm } from '../engine/testing/form-builder';
import { FIXTURE_SETTINGS } from '../engine/testing/fixtures';

export const TABLE = 'Pg.Rows';

export function screensEngine(): FormEngine {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  const rows = () => {
    const v = eng.record.getJsonDataByKey(TABLE);
    return Array.isArray(v) ? (v as Record<string, unknown>[]) : [];
  };
  eng.register(
    buildForm('ITR1', [
      {
        key: 'Pg',
        type: 'object',
        relativeURL: 'pg',
        children: [
          { key: 'Pg.Amount', type: 'integer', jsonKey: 'Pg.Amount', min: 0, max: 99999, affects: ['Pg.Total'] },
          { key: 'Pg.Pan', type: 'string', jsonKey: 'Pg.Pan', pattern: '[A-Z]{5}[0-9]{4}[A-Z]', min: 10, max: 10, mandatory: () => true },
          { key: 'Pg.Note', type: 'string', jsonKey: 'Pg.Note', max: 10 },
          {
            key: 'Pg.Total',
            type: 'integer',
            jsonKey: 'Pg.Total',
            formula: () => toDecimal(eng.record.getJsonDataByKey('Pg.Amount')) + rows().reduce((s, r) => s + toDecimal(r['Value']), 0),
          },
          {
            key: TABLE,
            type: 'array',
            jsonKey: TABLE,
            max: 3,
            children: [
              { key: `${TABLE}.Name`, type: 'string', jsonKey: `${TABLE}.Name`, pattern: '[A-Za-z ]*', max: 20 },
              { key: `${TABLE}.Value`, type: 'integer', jsonKey: `${TABLE}.Value`, min: 0, max: 1000, affects: ['Pg.Total'] },
              { key: `${TABLE}.Kind`, type: 'string', jsonKey: `${TABLE}.Kind`, enum: [['A', 'Alpha'], ['B', 'Beta']] },
            ],
          },
        ],
      },
    ]),
  );
  eng.newReturn();
  return eng;
}
