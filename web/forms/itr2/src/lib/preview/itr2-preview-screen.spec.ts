// ITR-2's preview part over a long table: the rows of a window between spacers
// that hold the height of the others; a short table is drawn whole.
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2PreviewScreenComponent } from './itr2-preview-screen.component';

const S = 'Schedule112A.Schedule112ADtls';
const scrip = (i: number) => ({ ShareOnOrBefore: 'AE', ISINCode: `INE${String(i).padStart(9, '0')}`, ShareUnitName: `Scrip ${i}`, NumSharesUnits: 10 });

function mount(n: number) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', freshFiling: true } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({ declarations: [Itr2PreviewScreenComponent], imports: [TranslatePipe], providers: [provideTranslateService()] });
  TestBed.inject(Itr2RegistrationService).enter('select');
  JSONService.engine.record.setJsonDataByKey(S, Array.from({ length: n }, (_, i) => scrip(i)));
  const f = TestBed.createComponent(Itr2PreviewScreenComponent);
  f.componentRef.setInput('partId', 'Schedule112A');
  f.detectChanges();
  const table = [...(f.nativeElement as HTMLElement).querySelectorAll('table')].find((t) => t.querySelector(`[data-rows-above="${S}"]`) || t.querySelector('tr[data-row]'))!;
  const names = () => [...table.querySelectorAll('tr[data-row]')].map((tr) => Number(tr.getAttribute('data-row')));
  return { f, table, names };
}

describe('ITR-2 preview part', () => {
  it('a table of 5,000 scrips draws a window of rows; moved, the rows there', () => {
    const { f, table, names } = mount(5000);
    const { first, rowHeight } = f.componentInstance.windows.windows.sizes;
    expect(names()).toEqual(Array.from({ length: first }, (_, i) => i));
    const space = (where: string) => parseFloat((table.querySelector(`[data-rows-${where}="${S}"] td`) as HTMLElement).style.height);
    expect(space('below')).toBe((5000 - first) * rowHeight);
    f.componentInstance.windows.windows.set(S, { start: 4000, end: 4050 });
    f.detectChanges();
    expect(names()).toEqual(Array.from({ length: 50 }, (_, i) => 4000 + i));
    expect(table.textContent).toContain('Scrip 4049');
    expect(space('above')).toBe(4000 * rowHeight);
  });

  it('a short table is drawn whole, without spacers', () => {
    const { table, names } = mount(3);
    expect(names()).toEqual([0, 1, 2]);
    expect(table.querySelector('.rows-space')).toBeNull();
  });
});
