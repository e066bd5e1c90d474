import { SmartTables, tickedSmartRows } from './smart-table';
import { screensEngine, TABLE } from './screens-fixture';

function setup(cells: Record<string, unknown>, unavailable: string[] = [], keep: string[] = []) {
  const eng = screensEngine();
  for (const k of keep) eng.fields.get(k)!.FormulaType = 8;
  const t = new SmartTables({
    fields: eng.fields,
    globals: eng.globalVariables,
    isAvailable: (id) => !unavailable.includes(id),
    read: (id) => cells[id] ?? '',
  });
  return { eng, t };
}

describe('smart table', () => {
  it('with the filter off every row shows', () => {
    const { t } = setup({});
    expect(t.checkRow(`${TABLE}.0`, ['Name', 'Value'], TABLE)).toBe(true);
  });

  it.each([
    ['all available cells filled', { [`${TABLE}.0.Name`]: 'a', [`${TABLE}.0.Value`]: 5 }, [], [], true],
    ['an available cell empty', { [`${TABLE}.0.Name`]: 'a' }, [], [], false],
    ['an unavailable cell holding a value', { [`${TABLE}.0.Name`]: 'a', [`${TABLE}.0.Value`]: 5 }, [`${TABLE}.0.Value`], [], false],
    ['an unavailable cell whose value is kept', { [`${TABLE}.0.Name`]: 'a', [`${TABLE}.0.Value`]: 5 }, [`${TABLE}.0.Value`], [`${TABLE}.Value`], true],
  ])('filter on, %s: shown %s', (_, cells, unavailable, keep, shown) => {
    const { eng, t } = setup(cells, unavailable, keep);
    eng.globalVariables.set(`${TABLE}_SmartTable`, true);
    expect(t.checkRow(`${TABLE}.0`, ['Name', 'Value'], TABLE)).toBe(shown);
  });

  it('a changed mark flags the table once', () => {
    const { eng, t } = setup({});
    t.checkRow(`${TABLE}.0`, ['Name'], TABLE);
    expect(t.takeChanged()).toEqual([TABLE]);
    t.checkRow(`${TABLE}.0`, ['Name'], TABLE);
    expect(t.takeChanged()).toEqual([]);
    eng.globalVariables.set(`${TABLE}_SmartTable`, true);
    t.checkRow(`${TABLE}.0`, ['Name'], TABLE);
    expect(t.takeChanged()).toEqual([TABLE]);
  });

  it('header and column span follow the first row', () => {
    const { t } = setup({}, [`${TABLE}.0.Name`]);
    expect(t.getSmartColSpan(TABLE, ['Name', 'Value', 'Kind'])).toBe(2);
    expect(t.checkOne(TABLE, ['Name'])).toBe(false);
    expect(t.checkOne(TABLE, ['Name', 'Kind'])).toBe(true);
  });

  it('entering without working values turns the filter off', () => {
    const { eng, t } = setup({});
    eng.globalVariables.set(`${TABLE}_SmartTable`, true);
    t.reset(TABLE, 3, false);
    expect(t.filterOn(TABLE)).toBe(false);
    expect(t.tables.get(TABLE)!.marks).toEqual([true, true, true]);
  });

  it('ticked rows come from the selectors\' ids, highest first', () => {
    expect(tickedSmartRows(TABLE, [`${TABLE}.1_cb`, `${TABLE}.3_cb`, 'Other.2_cb', `${TABLE}.x_cb`])).toEqual([3, 1]);
  });
});
