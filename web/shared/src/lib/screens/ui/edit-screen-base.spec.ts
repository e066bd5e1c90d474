import { Component, Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { EditScreenBase, SCREEN_NAV } from './edit-screen-base';
import { queueNotice } from '../../form-kit/rule-kit';
import { ScreenDialogsService } from './screen-dialogs.service';
import { screensEngine, TABLE } from '../screens-fixture';
import { enInstant } from '../testing/en-translate';
import { MapService } from '../../engine/services/map.service';
import { base64ToText } from '../../bridge/text-base64';

const eng = screensEngine();
const LIST = '/foreturns-ay26/fo-orvane-form1/pg';
const COLS = ['Name', 'Value', 'Kind'];
const HEADER = '"Name","Value","Kind",';

// A page with an amount feeding a computed total, a PAN, a masked note, and
// the table as a list of stored rows with selectors.
@Component({
  selector: 'lib-fixture-screen',
  standalone: false,
  template: `
    <form id="Pg" name="Pg">
      <input id="Pg.Amount" name="Pg.Amount" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
      <div id="Pg.Amount_err"></div>
      <input id="Pg.Pan" name="Pg.Pan" (change)="checkChange($event)" />
      <div id="Pg.Pan_err"></div>
      <input id="Pg.Note" name="Pg.Note" (change)="checkChange($event)" />
      <output id="Pg.Total" name="Pg.Total"></output>
      <div id="Pg.Rows">
        @for (r of rows(); track $index; let i = $index) {
          <div [id]="'Pg.Rows.' + i">
            <input type="checkbox" class="selector" [id]="'Pg.Rows.' + i + '_cb'" [value]="'Pg.Rows.' + i" />
            <output [name]="'Pg.Rows.' + i + '.Value'">{{ r.Value }}</output>
          </div>
        }
      </div>
      <input type="file" id="Pg.Rows_csv" accept=".csv" (change)="uploadCsvFile($event)" />
    </form>`,
})
class FixtureScreenComponent extends EditScreenBase {
  readonly screenDef = { title: ' Fixture page', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg' };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: vi.fn(), confirmTile: vi.fn(), back: (p: string) => this.nav.back(p) };
  override csvColumns = { [TABLE]: COLS };
  rows = () => (eng.record.getJsonDataByKey(TABLE) as Array<{ Value?: number }>) ?? [];
}

// The detail page of one row: its ids come from the route.
@Component({ selector: 'lib-fixture-row', standalone: false, template: `<form id="Pg.Rows.3_add"></form>` })
class FixtureRowComponent extends EditScreenBase {
  readonly screenDef = { title: ' Fixture row', pageKey: 'Pg.Rows', rootId: 'Pg.Rows.3', formId: 'Pg.Rows.3_add' };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: () => {}, confirmTile: () => {}, back: (p: string) => this.nav.back(p) };
}

function mount<T>(type: Type<T>, opts: { confirm?: unknown } = { confirm: { event: 'true' } }) {
  const toast = vi.fn();
  const csvErrors = vi.fn(() => Promise.resolve());
  const popup = vi.fn(() => Promise.resolve(undefined));
  const navigateByUrl = vi.fn(() => Promise.resolve(true));
  TestBed.configureTestingModule({
    declarations: [FixtureScreenComponent, FixtureRowComponent],
    providers: [
      { provide: ScreenDialogsService, useValue: { toast, confirmDelete: () => Promise.resolve(opts.confirm), csvErrors, popup } },
      { provide: TranslateService, useValue: { instant: enInstant } },
      { provide: Router, useValue: { navigateByUrl } },
    ],
  });
  const fixture = TestBed.createComponent(type);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const q = <E extends Element = HTMLInputElement>(id: string) => el.querySelector(`[id="${id}"]`) as E;
  return { fixture, cmp: fixture.componentInstance as T & EditScreenBase, el, q, toast, csvErrors, popup, navigateByUrl };
}

function storeRows(n: number) {
  for (let i = 0; i < n; i++) {
    eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `r${i}`);
    eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, 10 * (i + 1));
  }
}
const names = () => ((eng.record.getJsonDataByKey(TABLE) as Array<{ Name: string }>) ?? []).map((r) => r.Name);

function chooseFile(input: HTMLInputElement, text: string) {
  const file = new File([text], 'rows.csv', { type: 'text/csv' });
  Object.defineProperty(input, 'files', { value: [file], configurable: true });
  input.dispatchEvent(new Event('change'));
}
const settle = () => new Promise((r) => setTimeout(r, 0));

describe('edit screen on a fixture form', () => {
  beforeEach(() => {
    eng.newReturn();
    MapService.breadCrumbs = ['/foreturns-ay26/fo-orvane-form1/fo-schedules-summary', LIST];
    SCREEN_NAV.tempData.clear();
  });

  it('a change shows its verdict under the field and as a toast; back to empty clears it', () => {
    const { q, toast } = mount(FixtureScreenComponent);
    q('Pg.Pan').value = 'abc';
    q('Pg.Pan').dispatchEvent(new Event('change'));
    expect(q<HTMLElement>('Pg.Pan_err').textContent).toBe('Please Enter Valid input');
    expect(toast).toHaveBeenCalledWith('common.errors.basic.3', 'error');
    q('Pg.Pan').value = '';
    q('Pg.Pan').dispatchEvent(new Event('change'));
    expect(q<HTMLElement>('Pg.Pan_err').textContent).toBe('');
  });

  it('a change shows the notices the rules asked for, each once, as "OK" pop-ups', async () => {
    const { q, popup } = mount(FixtureScreenComponent);
    queueNotice(eng.globalVariables, 'common.labels.tds_popup');
    queueNotice(eng.globalVariables, 'common.labels.tcs_popup');
    q('Pg.Pan').value = 'ABCDE1234F';
    q('Pg.Pan').dispatchEvent(new Event('change'));
    await settle();
    expect(popup.mock.calls.map((c) => (c as unknown[])[0])).toEqual([
      { contentKey: 'common.labels.tds_popup', typeOfPopUp: 'OK' },
      { contentKey: 'common.labels.tcs_popup', typeOfPopUp: 'OK' },
    ]);
    q('Pg.Pan').dispatchEvent(new Event('change'));
    await settle();
    expect(popup).toHaveBeenCalledTimes(2);
  });

  it('a change recomputes on the page', () => {
    storeRows(2);
    const { q } = mount(FixtureScreenComponent);
    eng.record.setJsonDataByKey('Pg.Amount', 5);
    q('Pg.Amount').value = '5';
    q('Pg.Amount').dispatchEvent(new Event('change'));
    expect(q<HTMLElement>('Pg.Total').textContent).toBe('35');
  });

  it('save deletes an optional empty field, saves the draft, confirms the tile and goes back', () => {
    eng.record.setJsonDataByKey('Pg.Note', 'old');
    const { cmp, q, navigateByUrl } = mount(FixtureScreenComponent);
    q('Pg.Pan').value = 'ABCDE1234F';
    expect(cmp.saveData()).toBe(true);
    expect(eng.record.has('Pg.Note')).toBe(false);
    expect(eng.record.getJsonDataByKey('Pg.Pan')).toBe('ABCDE1234F');
    const hooks = (cmp as unknown as { hooks: { saveDraft: ReturnType<typeof vi.fn>; confirmTile: ReturnType<typeof vi.fn> } }).hooks;
    expect(hooks.confirmTile).toHaveBeenCalledWith('Pg');
    expect(hooks.saveDraft).toHaveBeenCalledTimes(1);
    expect(navigateByUrl).toHaveBeenLastCalledWith('/foreturns-ay26/fo-orvane-form1/fo-schedules-summary');
  });

  it('Add opens the detail page of the row after the stored ones; Back leaves the row count as it was', () => {
    storeRows(3);
    const list = mount(FixtureScreenComponent);
    list.q('Pg.Amount').value = '7';
    const url = list.cmp.AddDetails(TABLE);
    expect(url).toBe(`${LIST}/pg-rows/Pg.Rows.3`);
    expect(list.navigateByUrl).toHaveBeenLastCalledWith(url);
    expect(SCREEN_NAV.addCalled).toBe(true);
    expect(SCREEN_NAV.tempData.get('Pg')?.['Pg.Amount']).toBe(7);
    TestBed.resetTestingModule();

    const row = mount(FixtureRowComponent);
    row.cmp.goBack();
    expect(row.navigateByUrl).toHaveBeenLastCalledWith(LIST);
    expect(SCREEN_NAV.moveToElement).toBe(TABLE);
    expect(names()).toEqual(['r0', 'r1', 'r2']);
  });

  it('Edit opens the ticked row; it is disabled unless exactly one row is ticked', () => {
    storeRows(3);
    const { cmp, q, fixture } = mount(FixtureScreenComponent);
    fixture.detectChanges();
    expect(cmp.isEditDisabled(TABLE)).toBe(true);
    q('Pg.Rows.1_cb').checked = true;
    expect(cmp.isEditDisabled(TABLE)).toBe(false);
    expect(cmp.EditDetailsR(TABLE)).toBe(`${LIST}/pg-rows/Pg.Rows.1`);
    q('Pg.Rows.2_cb').checked = true;
    expect(cmp.isEditDisabled(TABLE)).toBe(true);
    expect(cmp.isDeleteDisabled(TABLE)).toBe(false);
  });

  it.each([
    [{ event: 'true' }, ['r0', 'r2']],
    [{ event: 'false' }, ['r0', 'r1', 'r2', 'r3']],
    [undefined, ['r0', 'r1', 'r2', 'r3']],
  ])('deleting ticked rows 1 and 3 of 4 after %j leaves %j', async (answer, left) => {
    storeRows(4);
    const { cmp, q, fixture } = mount(FixtureScreenComponent, { confirm: answer });
    fixture.detectChanges();
    q('Pg.Rows.1_cb').checked = true;
    q('Pg.Rows.3_cb').checked = true;
    await cmp.DeleteDetails(TABLE);
    expect(names()).toEqual(left);
    if (left.length === 2) expect(eng.record.getJsonDataByKey('Pg.Total')).toBe(40);
  });

  it('CSV with CR LF line ends imports; a line with the wrong cell count refuses the file, named in the dialog', async () => {
    storeRows(2);
    const { q, toast, csvErrors } = mount(FixtureScreenComponent);
    chooseFile(q('Pg.Rows_csv'), `${HEADER}\r\nAnil,5,A\r\nBad,row\r\nBina,6,B\r\n`);
    await settle();
    expect(names()).toEqual(['r0', 'r1']);
    expect(csvErrors).toHaveBeenCalledWith([{ CNo: 3, RNo: 3, err: ['common.errors.csv_cell_count', { found: 2, expected: 3 }], column: 'Kind' }], 'ITR1');
    expect(toast.mock.calls).toEqual([['common.errors.csv_refused', 'error']]);
    chooseFile(q('Pg.Rows_csv'), `${HEADER}\r\nAnil,5,A\r\nBina,6,B\r\n`);
    await settle();
    expect(eng.record.getJsonDataByKey(TABLE)).toEqual([
      { Name: 'Anil', Value: 5, Kind: 'A' },
      { Name: 'Bina', Value: 6, Kind: 'B' },
    ]);
    expect(toast.mock.calls).toEqual([['common.errors.csv_refused', 'error']]);
    expect(q('Pg.Rows_csv').value).toBe('');
  });

  it('CSV with a failing cell is refused whole: its errors go to the dialog and the table stays', async () => {
    storeRows(2);
    const { q, csvErrors } = mount(FixtureScreenComponent);
    chooseFile(q('Pg.Rows_csv'), `${HEADER}\nAnil,5,A\nBina,5000,B\n`);
    await settle();
    expect(csvErrors).toHaveBeenCalledWith([{ CNo: 2, RNo: 3, err: ['common.errors.basic.2.number', { max: 1000 }], column: 'Value' }], 'ITR1');
    expect(names()).toEqual(['r0', 'r1']);
  });

  it('CSV with words in an amount cell is refused: the dialog names line and column, table and draft stay', async () => {
    storeRows(2);
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const { cmp, q, csvErrors } = mount(FixtureScreenComponent);
    chooseFile(q('Pg.Rows_csv'), `${HEADER}\nAnil,5,A\nBina,ten thousand,B\n`);
    await settle();
    expect(csvErrors).toHaveBeenCalledWith([{ CNo: 2, RNo: 3, err: ['common.errors.csv_not_a_number', {}], column: 'Value' }], 'ITR1');
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
    const hooks = (cmp as unknown as { hooks: { saveDraft: ReturnType<typeof vi.fn> } }).hooks;
    expect(hooks.saveDraft).not.toHaveBeenCalled();
  });

  it('CSV whose header lacks a column is refused with the mismatch toast; the dialog names the column on line 1', async () => {
    storeRows(1);
    const { q, toast, csvErrors } = mount(FixtureScreenComponent);
    chooseFile(q('Pg.Rows_csv'), `"Name","Kind",\nAnil,5,A\n`);
    await settle();
    expect(toast).toHaveBeenCalledWith('common.errors.csv_header_mismatch', 'error');
    expect(csvErrors).toHaveBeenCalledWith([{ CNo: 2, RNo: 1, err: ['common.errors.csv_header_column', { name: 'Value' }], column: 'Value' }], 'ITR1');
    expect(names()).toEqual(['r0']);
  });

  it.each([
    ['the header alone', HEADER],
    ['the header and a line end', `${HEADER}\r\n`],
  ])('CSV of %s onto a table with rows is refused: the dialog says there is no data line, table and draft stay', async (_, text) => {
    storeRows(2);
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const { q, csvErrors, toast } = mount(FixtureScreenComponent);
    const total = eng.record.getJsonDataByKey('Pg.Total');
    chooseFile(q('Pg.Rows_csv'), text);
    await settle();
    expect(csvErrors).toHaveBeenCalledWith([{ CNo: 1, RNo: 2, err: ['common.errors.csv_no_rows', {}] }], 'ITR1');
    expect(toast).toHaveBeenCalledWith('common.errors.csv_refused', 'error');
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
    expect([total, eng.record.getJsonDataByKey('Pg.Total')]).toEqual([30, 30]);
  });

  it('the template downloads through the host with the exact headers', async () => {
    const { cmp, toast } = mount(FixtureScreenComponent);
    const call = vi.fn(() => Promise.resolve('/home/u/Downloads/Rows_template.csv'));
    cmp.callHost = call;
    await cmp.downloadCSVTemplate(TABLE);
    const [fn, b64, name] = call.mock.calls[0] as unknown as [string, string, string];
    expect([fn, base64ToText(b64), name]).toEqual(['DownloadFile', HEADER, 'Rows_template.csv']);
    expect(toast).toHaveBeenCalledWith('common.labels.download_saved', 'success', { FILE: 'Rows_template.csv' });
  });

  it('an amount with Min 0 takes the "-" key; "-5" stays as typed and is refused with its message', () => {
    const { q, toast } = mount(FixtureScreenComponent);
    const ev = new KeyboardEvent('keydown', { key: '-', cancelable: true });
    q('Pg.Amount').dispatchEvent(ev);
    expect(ev.defaultPrevented).toBe(false);
    q('Pg.Amount').value = '-5';
    q('Pg.Amount').dispatchEvent(new Event('change'));
    expect(q('Pg.Amount').value).toBe('-5');
    expect(toast.mock.calls.map((c) => c[0])).toContain('common.errors.basic.1.number');
  });

  it('a date pick writes local YYYY-MM-DD; no date marks the pick invalid and clears the control', () => {
    const { cmp, q } = mount(FixtureScreenComponent);
    cmp.dateChange(new Date(2026, 2, 5), 'Pg.Note');
    expect(q('Pg.Note').value).toBe('2026-03-05');
    expect(cmp.dateValid).toBe(true);
    cmp.dateChange(null, 'Pg.Note');
    expect(q('Pg.Note').value).toBe('');
    expect(cmp.dateValid).toBe(false);
  });
});
