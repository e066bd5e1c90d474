import { AfterViewInit, Component } from '@angular/core';
import { EditScreenBase } from '../../shared/src/lib/screens/ui/edit-screen-base';
import { screensEngine, TABLE } from '../../shared/src/lib/screens/screens-fixture';

export const ROWS = 1000;
const eng = screensEngine();
eng.fields.get(TABLE)!.Max = 0;
// Names the Name rule accepts (letters and spaces), so that Save goes through.
const letters = (i: number) => [i % 26, Math.floor(i / 26) % 26].map((k) => String.fromCharCode(97 + k)).join('');
for (let i = 0; i < ROWS; i++) {
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `Row ${letters(i)}`);
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, i);
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Kind`, i % 2 ? 'A' : 'B');
}

/** Resolves when the grid's view is in the document (its first rows drawn). */
export let viewReady: () => void = () => {};
export const rendered = new Promise<void>((r) => (viewReady = r));
/** Resolves when the grid's window was first measured and drawn: the table's full height is in place. */
export let windowReady: () => void = () => {};
export const windowRendered = new Promise<void>((r) => (windowReady = r));
/** The screen, for the page's Save. */
export let benchScreen: BenchGridComponent | undefined;

// An edit screen whose grid holds 1,000 rows, each with a selector, a serial
// number, two inputs under their rules and a choice list.
@Component({
  selector: 'lib-bench-grid',
  standalone: false,
  template: `
    <form id="Pg" name="Pg" class="itr-form-ap">
      <table id="Pg.Rows" class="table grid-rows">
        <tbody>
          <tr class="rows-space" data-rows-above="Pg.Rows"><td colspan="5" [style.height.px]="rowSpace(table, 'above')"></td></tr>
          @for (r of shownRows(table); track r; let j = $index) {
            @let i = rowIndex(table, j);
            <tr class="grid-row" [id]="'Pg.Rows.' + i">
              <td><input type="checkbox" class="selector" [id]="'Pg.Rows.' + i + '_cb'" /></td>
              <td>{{ getModifiedSlNo(i + 1, '') }}</td>
              <td>
                @if (isElementAvailable('Pg.Rows.' + i + '.Name')) {
                  <input [name]="'Pg.Rows.' + i + '.Name'" [value]="r['Name']" [disabled]="isElementDisabled('Pg.Rows.' + i + '.Name')" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
                  <div [id]="'Pg.Rows.' + i + '.Name_err'"></div>
                }
              </td>
              <td>
                <input [name]="'Pg.Rows.' + i + '.Value'" [value]="r['Value']" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
              </td>
              <td>
                <select [name]="'Pg.Rows.' + i + '.Kind'" (change)="checkChange($event)">
                  @for (c of getEnum('Pg.Rows.' + i + '.Kind'); track c) {
                    <option [value]="c" [selected]="r['Kind'] === c">{{ getEnumValue('Pg.Rows.Kind', '' + c) }}</option>
                  }
                </select>
              </td>
            </tr>
          }
          <tr class="rows-space" data-rows-below="Pg.Rows"><td colspan="5" [style.height.px]="rowSpace(table, 'below')"></td></tr>
        </tbody>
      </table>
    </form>`,
})
export class BenchGridComponent extends EditScreenBase implements AfterViewInit {
  readonly table = TABLE;
  readonly screenDef = { title: ' Bench', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE, ddColumns: ['Kind'] }] };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: () => {}, confirmTile: () => {}, back: () => {} };

  constructor() {
    super();
    benchScreen = this;
  }

  override ngAfterViewInit(): void {
    super.ngAfterViewInit();
    viewReady();
  }

  protected override windowDrawn(): void {
    windowReady();
  }
}
