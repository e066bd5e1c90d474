import { FormEngine } from './engine';
import { collectAffected, createdAllIdsR } from './formulas';
import { cycleFixture, FIXTURE_SETTINGS, RunLog, schemaFixture, sectionFixture } from './testing/fixtures';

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
