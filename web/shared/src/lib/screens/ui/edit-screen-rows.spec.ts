import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { Router } from '@angular/router';
import { EditScreenBase } from './edit-screen-base';
import { ScreenDialogsService } from './screen-dialogs.service';
import { screensEngine, TABLE } from '../screens-fixture';
import { CHUNK_SIZES } from '../row-chunks';

const N = CHUNK_SIZES.first * 3 + 7;
const eng = screensEngine();
// Row names the Name rule accepts (letters and spaces).
const name = (i: number) => `Row ${String.fromCharCode(97 + (i % 26))}`;

// A grid whose rows are drawn through shownRows, as long grids are.
@Component({
  selector: 'lib-long-grid',
  standalone: false,
  template: `
    <form id="Pg" name="Pg">
      <input name="Pg.Pan" value="ABCDE1234F" />
      <table id="Pg.Rows">
        <tbody>
          @for (r of shownRows('Pg.Rows'); track $index; let i = $index) {
            <tr [id]="'Pg.Rows.' + i">
              <td><input type="checkbox" class="selector" [id]="'Pg.Rows.' + i + '_cb'" (change)="selectorChange($event, 'Pg.Rows')" /></td>
              <td><input [name]="'Pg.Rows.' + i + '.Name'" [value]="r['Name']" (change)="checkChange($event)" /></td>
              <td><input [name]="'Pg.Rows.' + i + '.Value'" [value]="r['Value']" /></td>
            </tr>
          }
        </tbody>
      </table>
      <input type="checkbox" id="Pg.Rows_all" name="selectAll" (change)="selectorChange($event, 'Pg.Rows')" />
    </form>`,
})
class LongGridComponent extends EditScreenBase {
  readonly screenDef = { title: ' Long grid', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE }] };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: vi.fn(), confirmTile: vi.fn(), back: vi.fn() };
  drawn = vi.fn();
  protected override rowsDrawn(): void {
    this.drawn();
  }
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
  const trs = () => el.querySelectorAll('tbody tr').length;
  const q = (sel: string) => el.querySelector(sel) as HTMLInputElement;
  return { fixture, cmp: fixture.componentInstance, el, trs, q };
}

const stored = () => eng.record.getJsonDataByKey(TABLE) as Array<{ Name: string; Value: number }>;

describe('long grids on an edit screen', () => {
  beforeEach(() => {
    eng.newReturn();
    eng.fields.get(TABLE)!.Max = 0;
    for (let i = 0; i < N; i++) {
      eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, name(i));
      eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, i);
    }
  });
  afterEach(() => {
    eng.fields.get(TABLE)!.Max = 3;
  });

  it('shows the first screenful at once and the remaining rows after', async () => {
    const { trs, cmp, el } = mount();
    expect(trs()).toBe(CHUNK_SIZES.first);
    await vi.waitFor(() => expect(cmp.drawn).toHaveBeenCalledTimes(1));
    expect(trs()).toBe(N);
  });

  it('save, before the rows came in, reads every row: typed values are kept and none is lost', () => {
    const { q, trs, cmp } = mount();
    q('[name="Pg.Rows.0.Name"]').value = 'Typed';
    expect(cmp.saveData()).toBe(true);
    expect(trs()).toBe(N);
    expect(stored()).toHaveLength(N);
    expect(stored()[0].Name).toBe('Typed');
    expect(stored()[N - 1]).toEqual({ Name: name(N - 1), Value: N - 1 });
    expect(cmp.drawn).toHaveBeenCalledTimes(1);
  });

  it('select-all ticks every row, the ones not drawn yet too', () => {
    const { q, cmp } = mount();
    const all = q('[id="Pg.Rows_all"]');
    all.checked = true;
    all.dispatchEvent(new Event('change'));
    expect(cmp.ticked(TABLE)).toEqual(Array(N).fill(true));
  });

  it('a screen left before its rows came in draws nothing more', async () => {
    const { fixture, cmp } = mount();
    fixture.destroy();
    await new Promise((r) => setTimeout(r, 50));
    expect(cmp.drawn).not.toHaveBeenCalled();
  });
});
