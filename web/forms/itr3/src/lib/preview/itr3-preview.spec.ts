// The ITR-3 preview page over a full return (the computation benchmark's:
// accounts, depreciation, salary, house property, 300 scrips, losses, tax
// payments): its sections in order with their titles, the schedules and the
// parts it leaves out when they are not available, the tables row by row.
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { of } from 'rxjs';
import { vi } from 'vitest';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { OrvaneFlowModule } from 'orvane-shared/lib/flow/orvane-flow.module';
import { PdfPreviewComponent } from 'orvane-shared/lib/flow/pages/pdf-preview.component';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { fullReturnEngine } from '../../../bench/full-return';
import { staticMapITR3 } from '../definition/itr3-definition';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from './itr3-preview-screen.component';
import { ITR3PreviewService } from './itr3-preview.service';

const FS = 'PartA_GEN1.FilingStatus';
const AD = 'PARTA_PL.NatOfBus44AD';

/** The full return as the page exports it, computed once. */
const FULL: JsonObject = (() => {
  const eng = fullReturnEngine();
  eng.triggerAllFormulae();
  return eng.generateReturnDocument() as JsonObject;
})();

/** The full return with `edit` applied to its ITR3 block, imported and registered as a resumed draft. */
function mount(edit: (itr3: Record<string, any>) => void = () => undefined) {
  const doc = structuredClone(FULL) as { ITR: { ITR3: Record<string, any> } };
  edit(doc.ITR.ITR3);
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc),
  } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    declarations: [Itr3PreviewScreenComponent],
    imports: [OrvaneFlowModule, TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl: vi.fn(), url: '/foreturns-ay26/fo-orvane-shared/fo-pdf-preview' } },
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), loader: () => ({ close: vi.fn() }) } },
      { provide: MatDialog, useValue: { open: vi.fn(() => ({ afterClosed: () => of(undefined) })) } },
      MapService,
    ],
  });
  expect(TestBed.inject(Itr3RegistrationService).enter('select').refusal).toBe('');
}

/** The page's tabs, by schedule id. */
function pageTabs(): string[] {
  const f = TestBed.createComponent(PdfPreviewComponent);
  f.detectChanges();
  return [...(f.nativeElement as HTMLElement).querySelectorAll('.preview-tab[data-id]')].map((t) => t.getAttribute('data-id')!);
}

/** The screen of part `id`; with `everyRow`, its long tables drawn whole instead of the rows near the viewport. */
function screen(id: string, everyRow = false): HTMLElement {
  const f = TestBed.createComponent(Itr3PreviewScreenComponent);
  f.componentRef.setInput('partId', id);
  f.detectChanges();
  if (everyRow) {
    const { windows } = f.componentInstance.windows;
    for (const key of windows.windowed()) windows.drawWhole(key);
    f.detectChanges();
  }
  return f.nativeElement as HTMLElement;
}

const SCHEDULES = new ITR3PreviewService().getSchedules();
// Not available on the full return: no Portuguese civil code, a resident, business income, no secondary adjustment.
const NOT_ON_FULL = ['Schedule5A2014', 'Schedule115AD', 'Schedule80GGA', 'ScheduleTPSA'];
const PAGE_MS = 180_000;

describe('ITR-3 preview page', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('lists the 59 schedules in print order with their titles, trailing blanks kept', () => {
    expect(SCHEDULES.map((e) => [e.ID, e.name])).toEqual([
      ['PartA_GEN', 'Part A - General Information'], ['Schedule5A2014', 'Schedule 5A'], ['PARTA_BS', 'Part A - Balance Sheet'],
      ['ManufacturingAccount', 'Part A - Manufacturing  Account'], ['TradingAccount', 'Part A - Trading Account'], ['PARTA_PL', 'Part A - P & L'],
      ['PARTA_OI', 'Part A - OI (Other Information)'], ['PARTA_QD', 'Part A - QD'], ['ScheduleS', 'Schedule Salary'],
      ['ScheduleHP', 'Schedule House Property'], ['ITR3ScheduleBP', 'Schedule BP'], ['ScheduleDPMDOA', 'Schedule DPM-DOA'],
      ['ScheduleDEP', 'Schedule DEP'], ['ScheduleDCG', 'Schedule DCG'], ['ScheduleESR', 'Schedule ESR'], ['ScheduleCGFor23', 'Schedule CG'],
      ['Schedule112A', 'Schedule 112A'], ['Schedule115AD', 'Schedule 115AD(1)(b)(iii) Proviso'], ['ScheduleVDA', 'Schedule VDA'],
      ['ScheduleOS', 'Schedule Other Sources'], ['ScheduleCYLA', 'Schedule CYLA'], ['ScheduleBFLA', 'Schedule BFLA'], ['ScheduleCFL', 'Schedule CFL'],
      ['ITR3ScheduleUD', 'Schedule UD'], ['ScheduleICDS', 'Schedule ICDS'], ['Schedule10AA', 'Schedule 10AA'], ['Schedule80G', 'Schedule 80G'],
      ['Schedule80GGA', 'Schedule 80GGA'], ['Schedule80D', 'Schedule 80D'], ['Schedule80RA', 'Schedule RA'], ['Schedule80_IA', 'Schedule 80-IA'],
      ['Schedule80_IB', 'Schedule 80-IB'], ['Schedule80_IC', 'Schedule 80-IE '], ['Schedule80C', 'Schedule 80C'], ['ScheduleVIA', 'Schedule VI-A'],
      ['Schedule80E', 'Schedule 80E'], ['ScheduleAMT', 'Schedule AMT'], ['Schedule80EE', 'Schedule 80EE'], ['ScheduleAMTC', 'Schedule AMTC'],
      ['ScheduleSI', 'Schedule SI'], ['Schedule80EEA', 'Schedule 80EEA'], ['ScheduleSPI', 'Schedule SPI'], ['Schedule80EEB', 'Schedule 80EEB'],
      ['ScheduleIF', 'Schedule IF'], ['Schedule80U', 'Schedule 80U'], ['ScheduleEI', 'Schedule EI'], ['Schedule80DD', 'Schedule 80DD'],
      ['SchedulePTI', 'Schedule PTI'], ['Schedule80GGC', 'Schedule 80GGC'], ['ScheduleTPSA', 'Schedule TPSA '], ['ScheduleFSI', 'Schedule FSI'],
      ['ScheduleTR1', 'Schedule TR'], ['ScheduleFA', 'Schedule FA'], ['ScheduleAL', 'Schedule AL'], ['ScheduleGST', 'Schedule GST'],
      ['ScheduleESOP', 'Schedule : Tax deferred on ESOP '], ['PartB_TI', 'Part B - TI '], ['TaxPaid', 'Tax Paid'], ['PartB_TTI', 'Part B - TTI'],
    ]);
    expect(new ITR3PreviewService().getSchedules()).not.toBe(SCHEDULES);
  });

  it('draws every schedule under its exact title, every code by its text', () => {
    mount();
    let resolved = 0;
    for (const e of SCHEDULES) {
      const el = screen(e.ID, true);
      expect(el.querySelector(`[data-part="${e.ID}"] > h3`)!.textContent, e.ID).toBe(e.name);
      for (const c of el.querySelectorAll('[data-code]')) {
        const id = c.getAttribute('data-id')!;
        const codes = staticMapITR3.get(getMapKey(id))!.Enum as Map<unknown, string>;
        const code = c.getAttribute('data-code')!;
        const text = codes.get(code) ?? codes.get(Number(code));
        expect(text, `${id} = ${code}`).toBeDefined();
        expect(c.textContent!.trim(), id).toBe(text!.trim());
        resolved++;
      }
    }
    // Codes of Part A General, the accounts, salary, house property, 300 scrips and the tax payments.
    expect(resolved).toBeGreaterThan(300);
  }, PAGE_MS);

  it.each<[string, (r: Record<string, any>) => void, string[], string[]]>([
    ['the full return', () => undefined, [], NOT_ON_FULL],
    ['the new regime', (r) => Object.assign(r['PartA_GEN1'].FilingStatus, { OptOldRegimeCurrAY: 'N', F10IEACurrAYOldRegime: 'N' }), [],
      ['Schedule80C', 'Schedule80D', 'Schedule10AA', 'ScheduleAMT', 'Schedule80G']],
    ['the Portuguese civil code', (r) => (r['PartA_GEN1'].FilingStatus.PortugeseCC5A = 'Y'), ['Schedule5A2014'], []],
    ['a belated return', (r) => (r['PartA_GEN1'].FilingStatus.ReturnFileSec = 12), ['Schedule80C'], ['Schedule80_IA', 'Schedule80_IB', 'Schedule80_IC']],
  ])('%s: the page shows the available schedules in print order, no others', (_, edit, shown, absent) => {
    mount(edit);
    const tabs = pageTabs();
    const eng = JSONService.engine;
    expect(tabs).toEqual(SCHEDULES.map((e) => e.ID).filter((id) => eng.isAvailable(id)));
    for (const id of shown) expect(tabs, id).toContain(id);
    for (const id of absent) expect(tabs, id).not.toContain(id);
  }, PAGE_MS);

  it('the balance sheet shows every one of its fields, zero or not', () => {
    mount();
    const leaves = [...staticMapITR3.entries()].filter(([k, m]) => k.startsWith('PARTA_BS.') && m.DataType !== 'object' && m.DataType !== 'array').map(([k]) => k);
    const shown = [...screen('PARTA_BS').querySelectorAll('.preview-value')].map((v) => v.getAttribute('data-id'));
    expect(new Set(shown)).toEqual(new Set(leaves));
    expect(shown).toHaveLength(leaves.length);
  }, PAGE_MS);

  it('three 44AD businesses show as three numbered rows with their codes in words', () => {
    const rows = ['09022', '09001', '06002'].map((CodeAD, i) => ({ CodeAD, NameOfBusiness: `BUSINESS ${i + 1}` }));
    mount((r) => (r['PARTA_PL'][AD.split('.')[1]] = rows));
    const table = screen('PARTA_PL').querySelector(`table[data-id="${AD}"]`)!;
    const body = [...table.querySelectorAll('tbody tr')];
    expect(body.map((tr) => tr.querySelector('.preview-serial')!.textContent)).toEqual(['1', '2', '3']);
    expect(body.map((tr) => tr.querySelector(`[data-id="${AD}.${body.indexOf(tr)}.NameOfBusiness"]`)!.textContent)).toEqual(['BUSINESS 1', 'BUSINESS 2', 'BUSINESS 3']);
    const code = table.querySelector(`[data-id="${AD}.1.CodeAD"]`)!;
    expect(code.getAttribute('data-code')).toBe('09001');
    expect(code.textContent).toMatch(/motor vehicles/i);
  }, PAGE_MS);

  it('a scrip row leads with how it was acquired, its ISIN and its name, as the printed form does', () => {
    mount();
    const S = 'Schedule112A.Schedule112ADtls';
    const table = screen('Schedule112A').querySelector(`table[data-id="${S}"]`)!;
    const first = [...table.querySelectorAll('tbody tr[data-row]')][0]!;
    const ids = [...first.querySelectorAll('td[data-id]')].map((td) => td.getAttribute('data-id'));
    expect(ids.slice(0, 3)).toEqual([`${S}.0.ShareOnOrBefore`, `${S}.0.ISINCode`, `${S}.0.ShareUnitName`]);
    expect(first.querySelector(`[data-id="${S}.0.ShareUnitName"]`)!.textContent).toBe('Scrip 0');
  }, PAGE_MS);

  it('a table of 5,000 scrips draws the rows of a window between spacers that hold the height of the others', () => {
    mount();
    const S = 'Schedule112A.Schedule112ADtls';
    const rows = JSONService.engine.record.getJsonDataByKey(S) as JsonObject[];
    JSONService.engine.record.setJsonDataByKey(S, Array.from({ length: 5000 }, (_, i) => ({ ...rows[i % rows.length], ShareUnitName: `Scrip ${i}` })));
    const f = TestBed.createComponent(Itr3PreviewScreenComponent);
    f.componentRef.setInput('partId', 'Schedule112A');
    f.detectChanges();
    const table = (f.nativeElement as HTMLElement).querySelector(`table[data-id="${S}"]`)!;
    const serials = () => [...table.querySelectorAll('tr[data-row] .preview-serial')].map((td) => Number(td.textContent));
    const { first, rowHeight } = f.componentInstance.windows.windows.sizes;
    expect(serials()).toEqual(Array.from({ length: first }, (_, i) => i + 1));
    const space = (where: string) => parseFloat((table.querySelector(`[data-rows-${where}="${S}"] td`) as HTMLElement).style.height);
    expect(space('above')).toBe(0);
    expect(space('below')).toBe((5000 - first) * rowHeight);
    // Scrolled to the middle: the rows there, numbered and named as they stand in the table.
    f.componentInstance.windows.windows.set(S, { start: 2500, end: 2560 });
    f.detectChanges();
    expect(serials()).toEqual(Array.from({ length: 60 }, (_, i) => 2501 + i));
    expect(table.querySelector(`[data-id="${S}.2500.ShareUnitName"]`)!.textContent).toBe('Scrip 2500');
    expect(space('above')).toBe(2500 * rowHeight);
    expect(space('below')).toBe((5000 - 2560) * rowHeight);
  }, PAGE_MS);

  it('a table without rows prints as the printed form does: its headings over one blank row, no words', () => {
    mount((r) => (r['PARTA_PL'][AD.split('.')[1]] = []));
    const table = screen('PARTA_PL').querySelector(`table[data-id="${AD}"]`)!;
    const body = [...table.querySelectorAll('tbody tr')];
    expect(body).toHaveLength(1);
    expect(body[0]!.textContent!.trim()).toBe('');
    expect(table.querySelectorAll('thead th').length).toBe(body[0]!.querySelectorAll('td').length);
  }, PAGE_MS);

  it.each<[string, (r: Record<string, any>) => void, string, boolean]>([
    ['an original return leaves out the receipt of the return it revises', () => undefined, `${FS}.ReceiptNo`, false],
    ['a revised return shows it', (r) => Object.assign(r['PartA_GEN1'].FilingStatus, { ReturnFileSec: 17, ReceiptNo: '123456789012345', OrigRetFiledDate: '2026-07-01' }), `${FS}.ReceiptNo`, true],
    ['no foreign portfolio investor: no registration number', () => undefined, `${FS}.SebiRegnNo`, false],
    ['a foreign portfolio investor: the number shows', (r) => Object.assign(r['PartA_GEN1'].FilingStatus, { FiiFpiFlag: 'Y', SebiRegnNo: 'INFPI1234' }), `${FS}.SebiRegnNo`, true],
  ])('Part A General: %s', (_, edit, id, present) => {
    mount(edit);
    expect(!!screen('PartA_GEN').querySelector(`[data-id="${id}"]`)).toBe(present);
  }, PAGE_MS);
});
