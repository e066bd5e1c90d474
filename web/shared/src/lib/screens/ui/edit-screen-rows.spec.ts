import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { Router } from '@angular/router';
import { EditScreenBase } from './edit-screen-base';
import { ScreenDialogsService } from './screen-dialogs.service';
import { FormEngine } from '../../engine/engine';
import { toDecimal } from '../../engine/record';
import { buildForm } from '../../engine/testing/form-builder';
import { FIXTURE_SETTINGS } from '../../engine/testing/fixtures';
import { WINDOW_SIZES } from '../row-window';

const TABLE = 'Pg.Rows';
const N = 1000;
/** Height of a drawn row in the layout the tests give the page, px; the table starts 100 px down. */
const ROW = 30;
const TOP = 100;

// A page with a total of the rows' values, a rate, and a long grid: a name
// each row must have (letters only), a value, its share at the rate, a kind,
// and a note that only rows of kind "B" have (and must fill).
function gridEngine(): FormEngine {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  const rows = () => {
    const v = eng.record.getJsonDataByKey(TABLE);
    return Array.isArray(v) ? (v as Record<string, unknown>[]) : [];
  };
  const kindOf = (id: string) => eng.record.getJsonDataByKey(id.replace(/\.[^.]+$/, '.Kind'));
  eng.register(
    buildForm('ITR1', [
      {
        key: 'Pg',
        type: 'object',
        relativeURL: 'pg',
        children: [
          { key: 'Pg.Total', type: 'integer', jsonKey: 'Pg.Total', formula: () => rows().reduce((s, r) => s + toDecimal(r['Value']), 0) },
          { key: 'Pg.Rate', type: 'integer', jsonKey: 'Pg.Rate', max: 99, affects: [`${TABLE}.Share`] },
          {
            key: TABLE,
            type: 'array',
            jsonKey: TABLE,
            children: [
              { key: `${TABLE}.Name`, type: 'string', jsonKey: `${TABLE}.Name`, pattern: '[A-Za-z ]+', max: 20, mandatory: () => true },
              { key: `${TABLE}.Value`, type: 'integer', jsonKey: `${TABLE}.Value`, min: 0, max: 100000, affects: ['Pg.Total'] },
              { key: `${TABLE}.Kind`, type: 'string', jsonKey: `${TABLE}.Kind`, enum: [['A', 'Alpha'], ['B', 'Beta']] },
              {
                key: `${TABLE}.Share`,
                type: 'integer',
                jsonKey: `${TABLE}.Share`,
                formula: (e) => toDecimal(eng.record.getJsonDataByKey('Pg.Rate')) * toDecimal(eng.record.getJsonDataByKey(e.id.replace(/Share$/, 'Value'))),
              },
              { key: `${TABLE}.Note`, type: 'string', jsonKey: `${TABLE}.Note`, max: 20, available: (e) => kindOf(e.id) === 'B', mandatory: () => true },
            ],
          },
        ],
      },
    ]),
  );
  return eng;
}

const eng = gridEngine();
// Row names the Name rule accepts (letters and spaces).
const name = (i: number) => `Row ${String.fromCharCode(97 + (i % 26))}${String.fromCharCode(97 + Math.floor(i / 26) % 26)}`;

// A grid drawn through shownRows, between its two spacer rows.
@Component({
  selector: 'lib-long-grid',
  standalone: false,
  template: `
    <form id="Pg" name="Pg">
      <input name="Pg.Rate" (change)="checkChange($event)" />
      <table id="Pg.Rows">
        <tbody>
          <tr class="rows-space" data-rows-above="Pg.Rows"><td colspan="4" [style.height.px]="rowSpace('Pg.Rows', 'above')"></td></tr>
          @for (r of shownRows('Pg.Rows'); track r; let j = $index) {
            @let i = rowIndex('Pg.Rows', j);
            <tr class="grid-row" [id]="'Pg.Rows.' + i">
              <td><input type="checkbox" class="selector" [id]="'Pg.Rows.' + i + '_cb'" (change)="selectorChange($event, 'Pg.Rows')" /></td>
              <td>
                <input [name]="'Pg.Rows.' + i + '.Name'" [value]="r['Name'] ?? ''" (change)="checkChange($event)" />
                <div [id]="'Pg.Rows.' + i + '.Name_err'"></div>
              </td>
              <td>
                <input [name]="'Pg.Rows.' + i + '.Value'" [value]="r['Value'] ?? ''" (change)="checkChange($event)" />
                <output [name]="'Pg.Rows.' + i + '.Share'">{{ r['Share'] }}</output>
              </td>
              <td>
                <select [name]="'Pg.Rows.' + i + '.Kind'" (change)="checkChange($event)">
                  <option value="A" [selected]="r['Kind'] === 'A'">Alpha</option>
                  <option value="B" [selected]="r['Kind'] === 'B'">Beta</option>
                </select>
                @if (isElementAvailable('Pg.Rows.' + i + '.Note')) {
                  <input [name]="'Pg.Rows.' + i + '.Note'" [value]="r['Note'] ?? ''" />
                }
              </td>
            </tr>
          }
          <tr class="rows-space" data-rows-below="Pg.Rows"><td colspan="4" [style.height.px]="rowSpace('Pg.Rows', 'below')"></td></tr>
        </tbody>
      </table>
      <input type="checkbox" id="Pg.Rows_all" name="selectAll" (change)="selectorChange($event, 'Pg.Rows')" />
    </form>`,
})
class LongGridComponent extends EditScreenBase {
  readonly screenDef = { title: ' Long grid', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE }] };
  protected readonly engine = eng;
  readonly hooks = { saveDraft: vi.fn(), confirmTile: vi.fn(), back: vi.fn() };
  windows = vi.fn();
  protected override windowDrawn(): void {
    this.windows();
  }
}

// The page's layout as a browser would give it: the table TOP px down the
// page, every drawn row ROW px high, the spacers as high as they are set.
let scrollY = 0;
/** The grid not laid out (in a closed panel): every box measures 0. */
let folded = false;
function layOut() {
  const rect = (top: number, height: number) => ({ top, bottom: top + height, height, left: 0, right: 800, width: 800, x: 0, y: top }) as DOMRect;
  const height = (tr: Element | null) => parseFloat((tr?.querySelector('td') as HTMLElement | null)?.style.height ?? '') || 0;
  vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (this: Element) {
    if (folded) return rect(0, 0);
    const tbody = this.closest('tbody');
    const above = tbody?.querySelector('[data-rows-above]') ?? null;
    const top = TOP - scrollY;
    if (this.hasAttribute('data-rows-above')) return rect(top, height(this));
    if (this.hasAttribute('data-rows-below')) return rect(top + height(above) + tbody!.querySelectorAll('tr.grid-row').length * ROW, height(this));
    return rect(0, 0);
  });
}

function mount() {
  TestBed.configureTestingModule({
    declarations: [LongGridComponent],
    providers: [
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: TranslateService, useValue: { instant: (k: string) => k } },
      { provide: Router, useValue: { navigateByUrl: vi.fn() } },
    ],
  });
  const fixture = TestBed.createComponent(LongGridComponent);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const drawn = () => [...el.querySelectorAll('tr.grid-row')].map((tr) => Number(tr.id.split('.').pop()));
  const q = (sel: string) => el.querySelector(sel) as HTMLInputElement;
  const field = (i: number, f: string) => q(`[name="${TABLE}.${i}.${f}"]`);
  const type = (i: number, f: string, v: string) => {
    const input = field(i, f);
    input.value = v;
    input.dispatchEvent(new Event('change'));
  };
  const tick = (i: number) => {
    const box = q(`[id="${TABLE}.${i}_cb"]`);
    box.checked = true;
    box.dispatchEvent(new Event('change'));
  };
  /** Scrolls so that row `i` is at the top of the viewport; resolves once it is drawn. */
  const scrollTo = async (i: number) => {
    scrollY = TOP + i * ROW;
    window.dispatchEvent(new Event('scroll'));
    await vi.waitFor(() => expect(field(i, 'Name')).not.toBeNull());
  };
  return { fixture, cmp: fixture.componentInstance, el, drawn, q, field, type, tick, scrollTo };
}

const stored = () => eng.record.getJsonDataByKey(TABLE) as Array<Record<string, unknown>>;

// 1,000 rows in a simulated page: seconds per case on a small or busy machine.
describe('long grids on an edit screen', () => {
  beforeEach(() => {
    scrollY = 0;
    folded = false;
    layOut();
    eng.newReturn();
    for (let i = 0; i < N; i++) {
      eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, name(i));
      eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, i);
      eng.record.setJsonDataByKey(`${TABLE}.${i}.Kind`, i % 2 ? 'A' : 'B');
      if (i % 2 === 0) eng.record.setJsonDataByKey(`${TABLE}.${i}.Note`, 'note');
    }
  });
  afterEach(() => vi.restoreAllMocks());

  it('draws only the rows near the viewport, with spacers holding the height of the others', async () => {
    const { drawn, el, cmp } = mount();
    expect(drawn()).toEqual([...Array(WINDOW_SIZES.first).keys()]);
    await vi.waitFor(() => expect(cmp.windows).toHaveBeenCalled());
    const below = el.querySelector('[data-rows-below] td') as HTMLElement;
    expect(parseFloat(below.style.height)).toBe((N - drawn().length) * ROW);
    expect(drawn().length).toBeLessThan(100);
  });

  it('scrolled to the middle, shows rows 500 on with their values, and the spacer above takes the rows before', async () => {
    const { drawn, field, el, scrollTo } = mount();
    await scrollTo(500);
    const rows = drawn();
    expect(rows[0]).toBeLessThanOrEqual(500);
    expect(rows).toContain(520);
    expect(rows).not.toContain(0);
    expect(rows).toEqual([...Array(rows.length).keys()].map((k) => rows[0] + k));
    expect(field(500, 'Name').value).toBe(name(500));
    expect(field(501, 'Value').value).toBe('501');
    expect((el.querySelector(`[name="${TABLE}.501.Kind"]`) as HTMLSelectElement).value).toBe('A');
    expect(parseFloat((el.querySelector('[data-rows-above] td') as HTMLElement).style.height)).toBe(rows[0] * ROW);
  });

  it('keeps what was typed in a row, and the message under it, while the row is scrolled away', async () => {
    const { field, type, q, scrollTo } = mount();
    type(3, 'Name', 'Bad1');
    type(4, 'Value', '77');
    const message = q(`[id="${TABLE}.3.Name_err"]`).textContent;
    expect(message).not.toBe('');
    await scrollTo(600);
    expect(field(3, 'Name')).toBeNull();
    await scrollTo(0);
    expect(field(3, 'Name').value).toBe('Bad1');
    expect(field(4, 'Value').value).toBe('77');
    expect(q(`[id="${TABLE}.3.Name_err"]`).textContent).toBe(message);
    expect(q(`[id="${TABLE}.3.Name_err"]`).classList.contains('has-message')).toBe(true);
    expect(stored()[4]['Value']).toBe(4); // nothing written before Save
  });

  it('save writes all 1,000 rows without drawing them, values typed in rows scrolled away included', async () => {
    const { cmp, drawn, type, scrollTo } = mount();
    type(3, 'Name', 'Typed');
    await scrollTo(510);
    type(510, 'Value', '5');
    type(511, 'Kind', 'B');
    await scrollTo(0);
    expect(cmp.saveData()).toBe(true);
    expect(drawn().length).toBeLessThan(100);
    const rows = stored();
    expect(rows).toHaveLength(N);
    expect(rows[3]['Name']).toBe('Typed');
    expect(rows[510]['Value']).toBe(5);
    expect(rows[511]['Kind']).toBe('B');
    expect(rows[999]).toEqual({ Name: name(999), Value: 999, Kind: 'A' });
    expect(rows[998]).toEqual({ Name: name(998), Value: 998, Kind: 'B', Note: 'note' });
    expect(eng.record.getJsonDataByKey('Pg.Total')).toBe((N * (N - 1)) / 2 - 510 + 5);
  });

  it('a change recomputes the rows not drawn too: they show the new values when drawn, and save stores them', async () => {
    const { cmp, q, el, scrollTo } = mount();
    const share = (i: number) => el.querySelector(`[name="${TABLE}.${i}.Share"]`)!.textContent;
    eng.record.setJsonDataByKey('Pg.Rate', 3);
    q('[name="Pg.Rate"]').value = '3';
    q('[name="Pg.Rate"]').dispatchEvent(new Event('change'));
    expect(share(5)).toBe('15');
    await scrollTo(700);
    expect(share(700)).toBe('2100');
    await scrollTo(0);
    expect(cmp.saveData()).toBe(true);
    expect(stored()[900]['Share']).toBe(2700);
    expect(stored()[700]['Share']).toBe(2100);
  });

  it('a mandatory field left empty on row 900 refuses the save and shows its message once row 900 is drawn', async () => {
    eng.record.deleteJSONDataBykey(`${TABLE}.900.Name`);
    const { cmp, field, q, drawn } = mount();
    expect(cmp.saveData()).toBe(false);
    expect(drawn()).toContain(900);
    expect(field(900, 'Name').value).toBe('');
    const holder = q(`[id="${TABLE}.900.Name_err"]`);
    expect(holder.textContent).toBe('common.errors.basic.0');
    expect(holder.getAttribute('data-type')).toBe('error');
    expect(cmp.hooks.saveDraft).not.toHaveBeenCalled();
  });

  it('deletes ticked rows of a region not drawn, and save then writes the rows that are left', async () => {
    const { cmp, fixture, tick, scrollTo, drawn } = mount();
    await scrollTo(500);
    [500, 501, 502].forEach(tick);
    await scrollTo(0);
    expect(drawn()).not.toContain(500);
    expect(cmp.ticked(TABLE).flatMap((t, i) => (t ? [i] : []))).toEqual([500, 501, 502]);
    expect(await cmp.DeleteDetails(TABLE)).toEqual([502, 501, 500]);
    fixture.detectChanges();
    expect(stored()).toHaveLength(N - 3);
    expect(stored()[500]['Name']).toBe(name(503));
    expect(cmp.ticked(TABLE).some(Boolean)).toBe(false);
    expect(cmp.saveData()).toBe(true);
    expect(stored()).toHaveLength(N - 3);
    // Focus went to the row after the deleted ones, which is drawn and recomputed with the page: no rate, no share.
    expect(stored()[500]).toEqual({ Name: name(503), Value: 503, Kind: 'A', Share: 0 });
  });

  it('select-all ticks every row, the ones not drawn too, and one row unticked clears it', async () => {
    const { q, cmp, scrollTo } = mount();
    const all = q(`[id="${TABLE}_all"]`);
    all.checked = true;
    all.dispatchEvent(new Event('change'));
    expect(cmp.ticked(TABLE)).toEqual(Array(N).fill(true));
    await scrollTo(700);
    expect(q(`[id="${TABLE}.700_cb"]`).checked).toBe(true);
    const box = q(`[id="${TABLE}.700_cb"]`);
    box.checked = false;
    box.dispatchEvent(new Event('change'));
    expect(all.checked).toBe(false);
    expect(cmp.ticked(TABLE).filter(Boolean)).toHaveLength(N - 1);
  });

  it('a row added at the end of the table is drawn when the end is in view', async () => {
    const { cmp, fixture, field, scrollTo } = mount();
    await scrollTo(990);
    expect(cmp.AddDetail(TABLE)).toBe(`${TABLE}.${N}`);
    fixture.detectChanges();
    expect(field(N, 'Name')).not.toBeNull();
    expect(field(N, 'Name').value).toBe('');
  });

  it('rows replaced by an import start over at the top, with nothing kept from the rows they replaced', async () => {
    const { cmp, fixture, field, drawn, type, scrollTo } = mount();
    await scrollTo(500);
    type(500, 'Name', 'Typed');
    const lines = Array.from({ length: 60 }, (_, i) => `${name(i + 1)},${i},A`);
    expect(await cmp.importCsv(TABLE, ['Name', 'Value', 'Kind'], ['"Name","Value","Kind",', ...lines].join('\n'))).toBe(true);
    fixture.detectChanges();
    expect(drawn()).toEqual([...Array(WINDOW_SIZES.first).keys()]);
    expect(field(0, 'Name').value).toBe(name(1));
    expect(cmp.saveData()).toBe(true);
    expect(stored()).toHaveLength(60);
    expect(stored().map((r) => r['Name'])).not.toContain('Typed');
  });

  it('deleting a grid row moves what later rows kept along with them', async () => {
    const { cmp, fixture, type, scrollTo, field } = mount();
    await scrollTo(600);
    type(600, 'Name', 'Typed');
    await scrollTo(0);
    await cmp.DeleteDetail(TABLE, 3);
    fixture.detectChanges();
    expect(field(3, 'Name').value).toBe(name(4));
    expect(cmp.saveData()).toBe(true);
    expect(stored()).toHaveLength(N - 1);
    expect(stored()[599]['Name']).toBe('Typed');
    expect(stored()[600]['Name']).toBe(name(601));
  });

  it('a grid without spacer rows is drawn whole', async () => {
    TestBed.overrideTemplate(
      LongGridComponent,
      `@for (r of shownRows('Pg.Rows'); track r; let j = $index) { <input class="plain" [name]="'Pg.Rows.' + rowIndex('Pg.Rows', j) + '.Name'" [value]="r['Name']" /> }`,
    );
    const { el, cmp } = mount();
    await vi.waitFor(() => expect(el.querySelectorAll('input.plain')).toHaveLength(N));
    expect(cmp.ticked(TABLE)).toEqual([]);
  });

  it('a grid not laid out (a closed panel) keeps its window while the page scrolls', async () => {
    const { cmp, drawn, scrollTo } = mount();
    await scrollTo(500);
    const before = drawn();
    folded = true;
    cmp.windows.mockClear();
    scrollY = 0;
    window.dispatchEvent(new Event('scroll'));
    await vi.waitFor(() => expect(cmp.windows).toHaveBeenCalled());
    expect(drawn()).toEqual(before);
  });

  it('a screen left stops following the scroll', async () => {
    const { fixture, cmp } = mount();
    await vi.waitFor(() => expect(cmp.windows).toHaveBeenCalled());
    fixture.destroy();
    cmp.windows.mockClear();
    scrollY = TOP + 500 * ROW;
    window.dispatchEvent(new Event('scroll'));
    await new Promise((r) => setTimeout(r, 50));
    expect(cmp.windows).not.toHaveBeenCalled();
  });
});
