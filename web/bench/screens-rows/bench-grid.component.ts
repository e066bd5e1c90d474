import { AfterViewInit, Component } from '@angular/core';
import { EditScreenBase } from '../../shared/src/lib/screens/ui/edit-screen-base';
import { screensEngine, TABLE } from '../../shared/src/lib/screens/screens-fixture';

export const ROWS = 1000;
const eng = screensEngine();
eng.fields.get(TABLE)!.Max = 0;
for (let i = 0; i < ROWS; i++) {
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `Row ${i}`);
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Value`, i);
  eng.record.setJsonDataByKey(`${TABLE}.${i}.Kind`, i % 2 ? 'A' : 'B');
}

/** Resolves when the grid's view is in the document (its first rows drawn). */
export let viewReady: () => void = () => {};
export const rendered = new Promise<void>((r) => (viewReady = r));
/** Resolves when the grid's last row is drawn. */
export let allReady: () => void = () => {};
export const allRendered = new Promise<void>((r) => (allReady = r));

// An edit screen whose grid holds 1,000 rows, each with a selector, a serial
// number, two inputs under their rules and a choice list.
@Component({
  selector: 'lib-bench-grid',
  standalone: false,
  template: `
    <form id="Pg" name="Pg" class="itr-form-ap">
      <table id="Pg.Rows" class="table grid-rows">
        <tbody>
          @for (r of shownRows(table); track $index; let i = $index) {
            <tr [id]="'Pg.Rows.' + i">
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
        </tbody>
      </table>
    </form>`,
})
export class BenchGridComponent extends EditScreenBase implements AfterViewInit {
  readonly table = TABLE;
  readonly screenDef = { title: ' Bench', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE, ddColumns: ['Kind'] }] };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: () => {}, confirmTile: () => {}, back: () => {} };

  ngAfterViewInit(): void {
    viewReady();
  }

  protected override rowsDrawn(): void {
    allReady();
  }
}
