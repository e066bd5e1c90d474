import { EditScreenModel, ScreenControl, ScreenHooks, ScreenPage } from './edit-screen';
import { screensEngine, TABLE } from './screens-fixture';
import { RuleVerdict } from '../engine/types';
import { ToastData } from './dialogs';

function setup(controls: ScreenControl[], rows = 0) {
  const eng = screensEngine();
  for (let i = 0; i < rows; i++) {
    eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `r${i}`);
    eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, 10 * (i + 1));
  }
  const shown = new Map<string, RuleVerdict>();
  const toasts: ToastData[] = [];
  const calls: string[] = [];
  let focused = '';
  const page: ScreenPage = {
    controls: () => controls,
    setData: (id, v) => controls.filter((c) => c.name === id).forEach((c) => (c.value = String(v))),
    show: (id, v) => shown.set(id, v),
    focus: (id) => (focused = id),
  };
  const hooks: ScreenHooks = {
    toast: (t) => toasts.push(t),
    saveDraft: () => calls.push('draft'),
    confirmTile: (p) => calls.push(`tile:${p}`),
    back: (p) => calls.push(`back:${p}`),
  };
  const model = new EditScreenModel(eng, { title: ' Fixture page', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE, ddColumns: ['Kind'] }] }, hooks);
  model.init();
  const ctl = (n: string) => controls.find((c) => c.name === n)!;
  return { eng, model, page, shown, toasts, calls, ctl, focused: () => focused };
}

const pageControls = (): ScreenControl[] => [
  { name: 'Pg.Amount', kind: 'input', value: '' },
  { name: 'Pg.Pan', kind: 'input', value: '' },
  { name: 'Pg.Note', kind: 'input', value: '' },
  { name: 'Pg.Total', kind: 'output', value: '' },
];

describe('edit screen', () => {
  it('a change shows its verdict under the field and as a toast; back to empty clears it', () => {
    const { model, page, shown, toasts, ctl } = setup(pageControls());
    ctl('Pg.Pan').value = 'abc';
    model.checkChange(page, { id: 'Pg.Pan', name: 'Pg.Pan', value: 'abc' });
    expect(shown.get('Pg.Pan')![0]).toBe('common.errors.basic.3');
    expect(toasts).toEqual([{ message: 'common.errors.basic.3', icon: 'error' }]);
    ctl('Pg.Pan').value = '';
    model.checkChange(page, { id: 'Pg.Pan', name: 'Pg.Pan', value: '' });
    expect(shown.get('Pg.Pan')).toEqual(['', '', {}]);
  });

  it('a valid change recomputes on the page', () => {
    const { eng, model, page, ctl } = setup(pageControls());
    eng.record.setJsonDataByKey('Pg.Amount', 40);
    ctl('Pg.Amount').value = '40';
    model.checkChange(page, { id: 'Pg.Amount', name: 'Pg.Amount', value: '40' });
    expect(ctl('Pg.Total').value).toBe('40');
  });

  it('an invalid page is not saved and shows the mandatory message', () => {
    const { eng, model, page, shown, calls } = setup(pageControls());
    expect(model.saveData(page)).toBe(false);
    expect(shown.get('Pg.Pan')![0]).toBe('common.errors.basic.0');
    expect(calls).toEqual([]);
    expect(eng.record.has('Pg.Amount')).toBe(false);
  });

  it('save deletes an optional empty field, never stores a masked text, saves the draft and confirms the tile', () => {
    const controls = pageControls();
    const { eng, model, page, calls, ctl } = setup(controls);
    eng.record.setJsonDataByKey('Pg.Note', 'old');
    ctl('Pg.Pan').value = 'ABCDE1234F';
    ctl('Pg.Amount').value = '1,200';
    ctl('Pg.Amount').amount = true;
    ctl('Pg.Total').value = '1,200';
    controls[controls.indexOf(ctl('Pg.Note'))] = { name: 'Pg.Note', kind: 'output', value: 'xxxx 1234', masked: true };
    expect(model.saveData(page)).toBe(true);
    expect(eng.record.getJsonDataByKey('Pg.Note')).toBe('old');
    expect(eng.record.getJsonDataByKey('Pg.Amount')).toBe(1200);
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(1200);
    expect(calls).toEqual(['tile:Pg', 'draft', 'back:Pg']);

    const again = setup(pageControls());
    again.eng.record.setJsonDataByKey('Pg.Note', 'old');
    again.ctl('Pg.Pan').value = 'ABCDE1234F';
    expect(again.model.saveData(again.page)).toBe(true);
    expect(again.eng.record.has('Pg.Note')).toBe(false);
  });

  it('grid rows: add up to the capacity; saving with fewer rows shown trims the stored ones', () => {
    const { eng, model, page, ctl } = setup(pageControls(), 3);
    expect(model.isAddDisabled(TABLE)).toBe(true);
    expect(model.addGridRow(TABLE)).toBe('');
    expect(model.deleteGridRow(page, TABLE, 2, { event: 'false' })).toBe('');
    expect(model.deleteGridRow(page, TABLE, 2, { event: 'true' })).toBe(`${TABLE}_add_another`);
    expect(model.addGridRow(TABLE)).toBe(`${TABLE}.2`);
    model.deleteGridRow(page, TABLE, 2, { event: 'true' });
    ctl('Pg.Pan').value = 'ABCDE1234F';
    expect(model.saveData(page)).toBe(true);
    expect((eng.record.getJsonDataByKey(TABLE) as unknown[]).length).toBe(2);
  });

  it('rows added in place and saved reach the total shown beside them', () => {
    const rowCells = [0, 1].flatMap((i) => [
      { name: `${TABLE}.${i}.Name`, kind: 'input' as const, value: i === 0 ? 'Ann' : 'Bob' },
      { name: `${TABLE}.${i}.Value`, kind: 'input' as const, value: String(15 * (i + 1)) },
    ]);
    const { eng, model, page, ctl } = setup([...pageControls(), ...rowCells]);
    model.addGridRow(TABLE);
    model.addGridRow(TABLE);
    ctl('Pg.Pan').value = 'ABCDE1234F';
    expect(model.saveData(page)).toBe(true);
    expect((eng.record.getJsonDataByKey(TABLE) as unknown[]).length).toBe(2);
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(45);
  });

  it('deleting ticked rows 1 and 3 of 4 after confirmation leaves the former rows 0 and 2 and recomputes', () => {
    const controls = [...pageControls(), ...[0, 1, 2, 3].map((i) => ({ name: `${TABLE}.${i}.Value`, kind: 'output' as const, value: String(10 * (i + 1)) }))];
    const { eng, model, page, focused } = setup(controls, 4);
    expect(model.deleteTicked(page, TABLE, [false, true, false, true], undefined)).toEqual([]);
    expect(model.deleteTicked(page, TABLE, [false, true, false, true], { event: 'true' })).toEqual([3, 1]);
    expect((eng.record.getJsonDataByKey(TABLE) as Array<{ Name: string }>).map((r) => r.Name)).toEqual(['r0', 'r2']);
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(40);
    expect(focused()).toBe(`${TABLE}_add_another`);
  });

  it('CSV import through the screen: refused file keeps the table and returns errors; clean file replaces grid rows', () => {
    const { eng, model, toasts } = setup(pageControls(), 2);
    const cols = ['Name', 'Value', 'Kind'];
    const bad = model.importCsv(TABLE, cols, '"Name","Value","Kind",\r\nX,9999,A\r\n');
    expect(bad.imported).toBe(false);
    expect(bad.errors.map((e) => [e.CNo, e.RNo])).toEqual([[2, 2]]);
    expect((eng.record.getJsonDataByKey(TABLE) as unknown[]).length).toBe(2);
    const good = model.importCsv(TABLE, cols, '"Name","Value","Kind",\r\nX,9,A\r\n');
    expect(good.imported).toBe(true);
    expect(model.selfArray.get(TABLE)!.rows).toEqual([{ Name: 'X', Value: 9, Kind: 'A' }]);
    // The refused file said that nothing was imported; the clean one adds no toast.
    expect(toasts.map((t) => t.message)).toEqual(['common.errors.csv_refused']);
    expect(model.csvTemplateFile(TABLE, cols)).toEqual({ name: 'Rows_template.csv', text: '"Name","Value","Kind",', mime: 'text/csv' });
  });

  it('CSV import whose storing fails keeps the table whole, toasts an error and recomputes nothing', () => {
    const { eng, model, toasts } = setup(pageControls(), 2);
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const total = eng.record.getJsonDataByKey('Pg.Total');
    const set = eng.record.setJsonDataByKey.bind(eng.record);
    eng.record.setJsonDataByKey = (key, value) => {
      if (key === TABLE && Array.isArray(value) && value.length === 2 && value[0].Name === 'X') throw new Error('disk');
      set(key, value);
    };
    const r = model.importCsv(TABLE, ['Name', 'Value', 'Kind'], '"Name","Value","Kind",\r\nX,7,A\r\nY,8,B\r\n');
    expect(r).toEqual({ imported: false, errors: [] });
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(total);
    expect(toasts).toEqual([{ message: 'common.errors.csv_import_failed', icon: 'error' }]);
  });
});

describe('edit screen: what the page holds and the record does not', () => {
  const change = (model: EditScreenModel, page: ScreenPage, id: string, value: string) => model.checkChange(page, { id, name: id, value });
  it.each([
    ['nothing changed', () => undefined, false],
    ['the stored amount typed again', (m: EditScreenModel, p: ScreenPage) => change(m, p, 'Pg.Amount', '40'), false],
    ['the stored amount typed as a decimal', (m: EditScreenModel, p: ScreenPage) => change(m, p, 'Pg.Amount', '40.0'), false],
    ['another amount', (m: EditScreenModel, p: ScreenPage) => change(m, p, 'Pg.Amount', '41'), true],
    ['a text where none is stored', (m: EditScreenModel, p: ScreenPage) => change(m, p, 'Pg.Note', 'x'), true],
    ['a grid row added', (m: EditScreenModel) => m.addGridRow(TABLE), true],
  ])('%s: changes %s', (_, act, changed) => {
    const { eng, model, page } = setup(pageControls());
    eng.record.setJsonDataByKey('Pg.Amount', 40);
    act(model, page);
    expect(model.hasChanges()).toBe(changed);
  });

  it('an answer typed and confirmed leaves no changes', () => {
    const { model, page, ctl } = setup(pageControls());
    ctl('Pg.Pan').value = 'ABCDE1234F';
    change(model, page, 'Pg.Pan', 'ABCDE1234F');
    expect(model.hasChanges()).toBe(true);
    expect(model.saveData(page)).toBe(true);
    expect(model.hasChanges()).toBe(false);
  });

  it('answers kept from an earlier visit are changes until confirmed', () => {
    const { eng, model } = setup(pageControls());
    model.init({ 'Pg.Amount': 41 });
    expect(model.hasChanges()).toBe(true);
    eng.record.setJsonDataByKey('Pg.Amount', 41);
    expect(model.hasChanges()).toBe(false);
  });

  it('the page computed while it holds an answer not confirmed shows the figures and leaves the record as it was', () => {
    const { eng, model, page, ctl } = setup(pageControls(), 1);
    eng.record.setJsonDataByKey('Pg.Total', 999);
    model.recomputePage(page);
    expect([ctl('Pg.Total').value, eng.record.getJsonDataByKey('Pg.Total')]).toEqual(['10', 10]);
    eng.record.setJsonDataByKey('Pg.Total', 999);
    change(model, page, 'Pg.Note', 'x');
    model.recomputePage(page);
    expect([ctl('Pg.Total').value, eng.record.getJsonDataByKey('Pg.Total')]).toEqual(['10', 999]);
  });

  it('a row deleted while the page holds answers: what the record computes reads the record alone, and the answers stay on the page', () => {
    const rowCells = [0, 1].map((i) => ({ name: `${TABLE}.${i}.Value`, kind: 'output' as const, value: String(10 * (i + 1)) }));
    const { eng, model, page } = setup([...pageControls(), ...rowCells], 2);
    const seen: Array<[number, boolean]> = [];
    const formula = eng.rules.get('Pg.Total')!.Formula;
    eng.rules.get('Pg.Total')!.Formula = (e) => (seen.push([eng.pageValues.size, eng.pageRows === undefined]), formula(e));
    change(model, page, 'Pg.Note', 'x');
    seen.length = 0;
    expect(model.deleteTicked(page, TABLE, [true], { event: 'true' })).toEqual([0]);
    expect(seen.length).toBeGreaterThan(0);
    expect(seen.every(([values, noRows]) => values === 0 && noRows)).toBe(true);
    expect(eng.pageValues.get('Pg.Note')).toBe('x');
    expect(eng.pageRows).toBe(model.pageRows);
  });
});

describe('edit screen: totals follow every change of the page', () => {
  // After each step the page is recomputed as the screen does once it shows
  // the change; its total must equal what the whole return gives.
  const rowControls = (n: number): ScreenControl[] => Array.from({ length: n }, (_, i) => ({ name: `${TABLE}.${i}.Value`, kind: 'output' as const, value: '' }));
  const cases: Array<[string, number, (m: EditScreenModel, p: ScreenPage) => void, number]> = [
    ['open a page', 2, () => undefined, 2],
    ['delete a row', 3, (m, p) => m.deleteGridRow(p, TABLE, 1, { event: 'true' }), 2],
    ['delete ticked rows', 3, (m, p) => m.deleteTicked(p, TABLE, [true, false, true], { event: 'true' }), 1],
    ['add a row', 2, (m) => m.addGridRow(TABLE), 3],
    ['import a CSV', 1, (m) => m.importCsv(TABLE, ['Name', 'Value', 'Kind'], '"Name","Value","Kind",\r\nX,7,A\r\nY,8,B\r\n'), 2],
  ];
  it.each(cases)('%s', (_, rows, step, after) => {
    const controls = [...pageControls(), ...rowControls(rows)];
    const { eng, model, page, ctl } = setup(controls, rows);
    eng.record.setJsonDataByKey('Pg.Amount', 5);
    eng.record.setJsonDataByKey('Pg.Total', 999); // stale
    step(model, page);
    controls.splice(0, controls.length, ...pageControls(), ...rowControls(after));
    ctl('Pg.Amount').value = '5';
    model.recomputePage(page);
    const shown = ctl('Pg.Total').value;
    eng.triggerAllFormulae();
    expect(shown).toBe(String(eng.record.getJsonDataByKey('Pg.Total')));
    expect(eng.record.getJsonDataByKey('Pg.Total')).not.toBe(999);
  });

  it('deleting an object clears its controls, resets its working value and recomputes what it fed', () => {
    const controls = [...pageControls(), ...rowControls(2)];
    const { eng, model, page, ctl } = setup(controls, 2);
    eng.globalVariables.set('Rows', 12);
    model.deleteObject(page, TABLE);
    expect(eng.record.has(TABLE)).toBe(false);
    expect(eng.globalVariables.get('Rows')).toBe(0);
    expect(ctl(`${TABLE}.0.Value`).value).toBe('0');
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(0);
  });
});

describe('edit screen: a draft that is not written', () => {
  it.each([
    ['the encoder throws', () => { throw new Error('boom'); }],
    ['the host refuses', () => Promise.reject(new Error('disk full'))],
    ['the host answers false', () => Promise.resolve(false)],
  ])('%s: the error is shown and the page stays with its values', async (_, saveDraft) => {
    const { eng, model, page, toasts, calls, ctl } = setup(pageControls());
    (model as unknown as { hooks: ScreenHooks }).hooks.saveDraft = saveDraft;
    ctl('Pg.Pan').value = 'ABCDE1234F';
    ctl('Pg.Note').value = 'D’Souza ₹';
    expect(model.saveData(page)).toBe(true);
    await Promise.resolve();
    await Promise.resolve();
    expect(toasts).toEqual([{ message: 'common.errors.draft_not_saved', icon: 'error' }]);
    expect(calls.filter((c) => c.startsWith('back'))).toEqual([]);
    expect(ctl('Pg.Note').value).toBe('D’Souza ₹');
    expect(eng.record.getJsonDataByKey('Pg.Note')).toBe('D’Souza ₹');
  });
});
