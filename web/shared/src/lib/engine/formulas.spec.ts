import { FormEngine } from './engine';
import { collectAffected, createdAllIdsR } from './formulas';
import { cycleFixture, FIXTURE_SETTINGS, RunLog, schemaFixture, sectionFixture } from './testing/fixtures';
import { buildForm } from './testing/form-builder';

function engineWith(fixture: typeof sectionFixture, log: RunLog = []) {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  eng.register(fixture(eng, log));
  return eng;
}

describe('formula engine', () => {
  it('expands a key to the same row or to all rows', () => {
    const eng = engineWith(sectionFixture);
    eng.record.setJsonDataByKey('Income.Interest.0.Amount', 1);
    eng.record.setJsonDataByKey('Income.Interest.1.Amount', 2);
    eng.record.setJsonDataByKey('Income.Interest.2.Amount', 3);
    const ctx = eng.formulaContext;
    expect(createdAllIdsR(ctx, 'Income.Interest.Tds', 'Income.Interest.1.Amount')).toEqual(['Income.Interest.1.Tds']);
    expect(createdAllIdsR(ctx, 'Income.Interest.Tds', 'Income.Salary')).toEqual([
      'Income.Interest.0.Tds',
      'Income.Interest.1.Tds',
      'Income.Interest.2.Tds',
    ]);
    expect(createdAllIdsR(ctx, 'Income.Interest', 'Income.Salary')).toEqual(['Income.Interest']);
    expect(createdAllIdsR(ctx, 'Income.GrossTotal', 'Income.Interest.1.Amount')).toEqual(['Income.GrossTotal']);
  });

  it('recomputes a chain in dependency order after one change', () => {
    const log: RunLog = [];
    const eng = engineWith(sectionFixture, log);
    eng.record.setJsonDataByKey('Income.Salary', 50000);
    eng.record.setJsonDataByKey('Income.Interest.0.Amount', 100);
    eng.record.setJsonDataByKey('Income.Interest.1.Amount', 200);
    eng.change('Income.Interest.1.Amount', 300);
    expect(log).toEqual(['Income.Interest.1.Tds', 'Income.TotalInterest', 'Income.GrossTotal']);
    expect(eng.record.getJsonDataByKey('Income.Interest.1.Tds')).toBe(30);
    expect(eng.record.getJsonDataByKey('Income.Interest.0.Tds')).toBe(0); // other row untouched
    expect(eng.record.getJsonDataByKey('Income.GrossTotal')).toBe(50400);
  });

  it('whole-return pass: type 1 never, unavailable dropped unless type 8, <delete> removes', () => {
    const eng = engineWith(sectionFixture);
    eng.record.setJsonDataByKey('Income.Salary', 2_000_000);
    eng.record.setJsonDataByKey('Income.Clear', 5);
    eng.triggerAllFormulae();
    expect(eng.record.getRawDataByKey('Income.Rebate')).toBeNull();
    expect(eng.record.getRawDataByKey('Income.Clear')).toBeNull();
    expect(eng.record.getJsonDataByKey('Income.Bonus')).toBe(200000);
    expect(eng.record.getJsonDataByKey('Income.BonusKept')).toBe(7);

    eng.change('Income.Salary', 1000);
    expect(eng.record.getRawDataByKey('Income.Bonus')).toBeNull();
    expect(eng.record.getJsonDataByKey('Income.BonusKept')).toBe(7);
    expect(eng.record.getJsonDataByKey('Income.Clear')).toBe(0);
  });

  it('formula giving nothing leaves the stored value', () => {
    const eng = engineWith(sectionFixture);
    eng.record.setJsonDataByKey('Income.Cess', 42);
    eng.triggerAllFormulae();
    expect(eng.record.getJsonDataByKey('Income.Cess')).toBe(42);
  });

  it('schema model: same-row and all-rows dependants in order', () => {
    const log: RunLog = [];
    const eng = engineWith(schemaFixture, log);
    eng.record.setJsonDataByKey('ScheduleS.Salaries.0.GrossSalary', 100);
    eng.record.setJsonDataByKey('ScheduleS.Salaries.1.GrossSalary', 200);
    eng.record.setJsonDataByKey('ScheduleS.Salaries.1.Deduction', 50);
    eng.triggerAllFormulae();
    expect(eng.record.getJsonDataByKey('ScheduleS.Salaries.1.NetSalary')).toBe(150);
    expect(eng.record.getJsonDataByKey('PartB_TI.GrossTotalIncome')).toBe(300);
    expect(log.indexOf('ScheduleS.TotalGross')).toBeLessThan(log.indexOf('PartB_TI.GrossTotalIncome'));
  });

  it('stops on a cycle and still computes what precedes it', () => {
    const log: RunLog = [];
    const eng = engineWith(cycleFixture, log);
    const ids = collectAffected(eng.formulaContext, [['Cyc.D', 'Cyc.A']]);
    // C's level closes the cycle back to A and contributes nothing; the pass ends there
    expect(ids).toEqual(['Cyc.A', 'Cyc.B', 'Cyc.C']);
    eng.triggerAllFormulae();
    expect(log).toEqual(['Cyc.D']); // A, B and C wait on each other: the pass stops
  });
});

describe('a change made again', () => {
  // A rate outside a table feeds a cell of every row; the rows feed a total.
  const rateForm = (eng: FormEngine, log: RunLog, factor = 1, rateAffects = ['Rates.Rows.Tax']) => {
    const n = (id: string) => Number(eng.record.getJsonDataByKey(id));
    const rows = () => eng.record.getJsonDataByKey('Rates.Rows') as Array<Record<string, number>>;
    return buildForm('ITR2', [
      {
        key: 'Rates',
        type: 'object',
        children: [
          { key: 'Rates.Rate', type: 'integer', affects: rateAffects },
          {
            key: 'Rates.Rows',
            type: 'array',
            children: [
              { key: 'Rates.Rows.Base', type: 'integer', affects: ['Rates.Rows.Tax'] },
              {
                key: 'Rates.Rows.Tax',
                type: 'integer',
                affects: ['Rates.Total'],
                formula: (e) => {
                  log.push(e.name);
                  return n(e.name.replace(/Tax$/, 'Base')) * n('Rates.Rate') * factor;
                },
              },
            ],
          },
          {
            key: 'Rates.Total',
            type: 'integer',
            formula: (e) => {
              log.push(e.name);
              return rows().reduce((s, r) => s + (r['Tax'] ?? 0), 0);
            },
          },
        ],
      },
    ]);
  };
  const tax = (i: number) => `Rates.Rows.${i}.Tax`;
  const cases: Array<{ between: string; step: (eng: FormEngine, log: RunLog) => void; ran: string[]; total: number; rows: number }> = [
    { between: 'nothing', step: () => {}, ran: [tax(0), tax(1), 'Rates.Total'], total: 3 * 3, rows: 2 },
    {
      between: 'a row added',
      step: (eng) => eng.record.setJsonDataByKey('Rates.Rows', [{ Base: 1 }, { Base: 2 }, { Base: 4 }]),
      ran: [tax(0), tax(1), tax(2), 'Rates.Total'],
      total: 7 * 3,
      rows: 3,
    },
    // A plan of two rows would write the deleted row's cell and bring the row back.
    { between: 'a row deleted', step: (eng) => eng.record.deleteJSONDataBykey('Rates.Rows.1'), ran: [tax(0), 'Rates.Total'], total: 3, rows: 1 },
    {
      between: 'an import',
      step: (eng) => eng.importReturn(JSON.stringify({ ITR: { ITR2: { Rates: { Rate: 2, Rows: [{ Base: 5 }, { Base: 6 }, { Base: 7 }] } } } })),
      ran: [tax(0), tax(1), tax(2), 'Rates.Total'],
      total: 18 * 3,
      rows: 3,
    },
    {
      // The total no longer follows the cells: it keeps what the first change left.
      between: "the cell's table entry replaced",
      step: (eng) => eng.fields.set('Rates.Rows.Tax', { ...eng.fields.get('Rates.Rows.Tax')!, AffectedIDs_Formula: [] }),
      ran: [tax(0), tax(1)],
      total: 3 * 2,
      rows: 2,
    },
    {
      between: 'a new field table and rule map',
      step: (eng, log) => {
        const def = rateForm(eng, log, 1, ['Rates.Total']);
        eng.setServiceMap(def.fields, def.tree);
        eng.setRuleMap(def.rules);
      },
      ran: ['Rates.Total'],
      total: 3 * 2,
      rows: 2,
    },
    { between: 'a new rule map', step: (eng, log) => eng.setRuleMap(rateForm(eng, log, 10).rules), ran: [tax(0), tax(1), 'Rates.Total'], total: 3 * 3 * 10, rows: 2 },
  ];

  it.each(cases)('recomputes what it affects now after $between', ({ step, ran, total, rows }) => {
    const log: RunLog = [];
    const eng = new FormEngine(FIXTURE_SETTINGS);
    eng.register(rateForm(eng, log));
    eng.record.setJsonDataByKey('Rates.Rows', [{ Base: 1 }, { Base: 2 }]);
    eng.change('Rates.Rate', 2);
    step(eng, log);
    log.length = 0;
    eng.change('Rates.Rate', 3);
    expect(log).toEqual(ran);
    expect(eng.record.getJsonDataByKey('Rates.Total')).toBe(total);
    expect((eng.record.getJsonDataByKey('Rates.Rows') as unknown[]).length).toBe(rows);
  });
});

describe('a cell worked out for several rows together', () => {
  const ROWS = 'Col.Rows';
  const setUp = (opts: { wrap?: boolean; shown?: (row: number) => boolean } = {}) => {
    const log: string[] = [];
    const eng = new FormEngine(FIXTURE_SETTINGS);
    const base = (id: string) => Number(eng.record.getJsonDataByKey(id.replace(/Share$/, 'Base')));
    const def = buildForm('ITR2', [
      {
        key: 'Col',
        type: 'object',
        children: [
          {
            key: ROWS,
            type: 'array',
            children: [
              { key: `${ROWS}.Base`, type: 'integer', affects: [`${ROWS}.Share`] },
              {
                key: `${ROWS}.Share`,
                type: 'integer',
                available: (e) => opts.shown?.(Number(e.name.split('.')[2])) ?? true,
                // Each row's share of the whole table: one reckoning serves every row.
                formula: (e) => {
                  log.push(`cell ${e.name}`);
                  const all = (eng.record.getJsonDataByKey(ROWS) as Array<Record<string, number>>).reduce((s, r) => s + r['Base'], 0);
                  return Math.round((100 * base(e.name)) / all);
                },
              },
            ],
          },
        ],
      },
    ]);
    const rule = def.rules.get(`${ROWS}.Share`)!;
    rule.ColumnFormula = {
      formula: rule.Formula,
      run: (elems) => {
        log.push(`column ${elems.length}`);
        const all = (eng.record.getJsonDataByKey(ROWS) as Array<Record<string, number>>).reduce((s, r) => s + r['Base'], 0);
        return elems.map((e) => Math.round((100 * base(e.name)) / all));
      },
    };
    if (opts.wrap) def.rules.set(`${ROWS}.Share`, { ...rule, Formula: (e) => rule.Formula(e) });
    eng.register(def);
    eng.record.setJsonDataByKey(ROWS, [{ Base: 1, Share: 5 }, { Base: 1, Share: 5 }, { Base: 2, Share: 5 }]);
    return { eng, log, shares: () => (eng.record.getJsonDataByKey(ROWS) as Array<Record<string, number>>).map((r) => r['Share']) };
  };

  it('runs once for the rows it is given, with what each row would get alone', () => {
    const { eng, log, shares } = setUp();
    eng.triggerAllFormulae();
    expect(log).toEqual(['column 3']);
    expect(shares()).toEqual([25, 25, 50]);
  });

  it('still removes the value of a row where the cell is not shown', () => {
    const { eng, shares } = setUp({ shown: (row) => row !== 1 });
    eng.triggerAllFormulae();
    expect(shares()).toEqual([25, undefined, 50]);
  });

  it('gives way to a Formula put over it: the cells are computed one by one', () => {
    const { eng, log, shares } = setUp({ wrap: true });
    eng.triggerAllFormulae();
    expect(log).toEqual(['cell Col.Rows.0.Share', 'cell Col.Rows.1.Share', 'cell Col.Rows.2.Share']);
    expect(shares()).toEqual([25, 25, 50]);
  });
});
