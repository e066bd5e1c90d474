// The preview of part C: twenty rows with each amount in its column, drawn
// from a registered return.
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { itemOf } from '../rules/deductions.ids';
import { CHAPTER_VIA_PREVIEW_LABELS, chapterVIAPreviewRows } from './chapter-via-preview';
import { Itr4ChapterVIAPreviewComponent } from './itr4-chapter-via-preview.component';
import { ITR4PreviewService } from './itr4-preview.service';

describe('ITR-4 Chapter VI-A preview', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('places each item in its columns, C18b without values', () => {
    const rows = chapterVIAPreviewRows();
    expect(rows.map((r) => r.sl)).toEqual(Array.from({ length: 20 }, (_, i) => i + 1));
    const at = (s: Parameters<typeof itemOf>[0]) => rows.find((r) => r.node === itemOf(s).node)!.cells;
    expect(at('80C')).toEqual([itemOf('80C').claimed, itemOf('80C').eligible, undefined, undefined, undefined]);
    expect(at('80CCD1B')).toEqual([itemOf('80CCD1B').claimed, undefined, itemOf('80CCD1B').eligible, undefined, undefined]);
    expect(at('80D')).toEqual([undefined, undefined, undefined, itemOf('80D').claimed, itemOf('80D').eligible]);
    expect(at('80CCH')).toEqual([itemOf('80CCH').claimed, itemOf('80CCH').eligible, undefined, undefined, undefined]);
    expect(rows[19]!.cells.every((c) => c === undefined)).toBe(true);
    expect(new ITR4PreviewService().getSchedules().find((e) => e.ID === 'Total_Deductions')!.component).toBe(Itr4ChapterVIAPreviewComponent);
  });

  it('heads its columns with words, never a record key', () => {
    expect(CHAPTER_VIA_PREVIEW_LABELS['via_schedule']).toBe('Deduction under Chapter VI-A');
    const keys = Object.values(CHAPTER_VIA_PREVIEW_LABELS).filter((t) => !/\s/.test(t));
    expect(keys).toEqual([]);
  });

  it('draws all twenty rows and the totals of a return', () => {
    const doc = { ITR: { ITR4: { IncomeDeductions: { UsrDeductUndChapVIA: { Section80C: 150000, TotalChapVIADeductions: 150000 }, DeductUndChapVIA: { Section80C: 150000, TotalChapVIADeductions: 150000 } } } } };
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({ declarations: [Itr4ChapterVIAPreviewComponent], imports: [TranslatePipe], providers: [provideTranslateService()] });
    expect(TestBed.inject(Itr4RegistrationService).enter('summary').refusal).toBe('');
    JSONService.engine.record.setJsonDataByKey(itemOf('80C').claimed, 150000);
    JSONService.engine.record.setJsonDataByKey(itemOf('80C').eligible, 150000);
    const f = TestBed.createComponent(Itr4ChapterVIAPreviewComponent);
    f.componentRef.setInput('partId', 'Total_Deductions');
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('[data-part="Total_Deductions"]')).not.toBeNull();
    const body = [...el.querySelectorAll('tbody tr')];
    expect(body).toHaveLength(20);
    const first = [...body[0]!.querySelectorAll('td')].map((t) => t.textContent!.trim());
    expect(first[0]).toBe('1');
    expect(first.slice(2, 4).every((t) => /1,50,000/.test(t))).toBe(true);
    expect(first.slice(4).every((t) => t === '')).toBe(true);
  });
});
