import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { EditScreenBase } from './edit-screen-base';
import { ScreenDialogsService } from './screen-dialogs.service';
import { screensEngine, TABLE } from '../screens-fixture';

const eng = screensEngine();

@Component({
  selector: 'lib-fixture-screen',
  standalone: false,
  template: `
    <form id="Pg" name="Pg">
      <input id="Pg.Amount" name="Pg.Amount" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
      <div id="Pg.Amount_err"></div>
      <input id="Pg.Pan" name="Pg.Pan" (change)="checkChange($event)">
      <div id="Pg.Pan_err"></div>
      <output id="Pg.Total" name="Pg.Total"></output>
    </form>`,
})
class FixtureScreenComponent extends EditScreenBase {
  readonly screenDef = { title: ' Fixture page', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg', grids: [{ table: TABLE }] };
  protected readonly engine = eng;
  protected readonly hooks = { saveDraft: () => {}, confirmTile: () => {}, back: () => {} };
}

function mount(confirm: unknown) {
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [FixtureScreenComponent],
    providers: [
      { provide: ScreenDialogsService, useValue: { toast, confirmDelete: () => Promise.resolve(confirm), csvErrors: () => Promise.resolve() } },
      { provide: TranslateService, useValue: { instant: (k: string) => k } },
    ],
  });
  const fixture = TestBed.createComponent(FixtureScreenComponent);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const input = (n: string) => el.querySelector(`[name="${n}"]`) as HTMLInputElement;
  return { cmp: fixture.componentInstance, el, input, toast };
}

describe('edit screen base', () => {
  beforeEach(() => eng.newReturn());

  it('a change event shows the verdict under the field and as a toast', () => {
    const { input, el, toast } = mount(undefined);
    input('Pg.Pan').value = 'abc';
    input('Pg.Pan').dispatchEvent(new Event('change'));
    expect(el.querySelector('[id="Pg.Pan_err"]')!.textContent).toBe('common.errors.basic.3');
    expect(toast).toHaveBeenCalledWith('common.errors.basic.3', 'error');
  });

  it('the key filter refuses "-" in an amount with Min 0', () => {
    const { input } = mount(undefined);
    const ev = new KeyboardEvent('keydown', { key: '-', cancelable: true });
    input('Pg.Amount').dispatchEvent(ev);
    expect(ev.defaultPrevented).toBe(true);
  });

  it.each([
    [{ event: 'true' }, 1],
    [{ event: 'false' }, 2],
    [undefined, 2],
  ])('deleting a grid row after %j leaves %i rows', async (answer, left) => {
    eng.record.setJsonDataByKey(`${TABLE}.0.Name`, 'a');
    eng.record.setJsonDataByKey(`${TABLE}.1.Name`, 'b');
    const { cmp } = mount(answer);
    await cmp.DeleteDetail(TABLE, 0);
    expect(cmp.model.selfArray.get(TABLE)!.length).toBe(left);
  });
});
