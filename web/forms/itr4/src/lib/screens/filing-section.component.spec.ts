// Part A General's filing section as a person meets it: the due date is on no
// page and "Filed u/s" is named once, and a Form 10-IEA follow-up can be typed
// only while the answer above it asks for it.
import { readFileSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { formTranslations } from '../definition/translations';
import { ITR4_VISITED } from './itr4-screen-testing';

const { doc, ...FORM } = ITR4_VISITED;
const SHELL_EN = JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8'));
const TR = 'Personal_Information.FilingStatus.TaxRegimeDetails.';

function openPartAGeneral() {
  const m = mountTreeScreen(FORM, doc);
  const t = TestBed.inject(TranslateService);
  t.setTranslation('en', { ...SHELL_EN, ...(formTranslations() as object) } as never);
  t.use('en');
  return { ...m, page: m.open('Personal_Information') };
}

/** Whether a control is on the page and can be typed into. */
const state = (f: HTMLInputElement | null) => (!f ? 'absent' : f.tagName.toLowerCase() === 'output' || f.disabled ? 'locked' : 'open');
/** What the return holds for a field: nothing once its branch is left. */
const held = (id: string) => JSONService.engine.record.getRawDataByKey(id) ?? '';

describe('ITR-4 Part A General, filing section', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('asks for no due date and names "Filed u/s" once, on its switch', () => {
    const { page } = openPartAGeneral();
    page.fixture.detectChanges();
    expect(page.field('Personal_Information.FilingStatus.ItrFilingDueDate')).toBeNull();
    const visible = [...page.el.querySelectorAll('label')].filter((l) => !l.classList.contains('visually-hidden'));
    expect(visible.filter((l) => l.textContent!.trim() === 'Filed u/s')).toHaveLength(1);
    expect(page.el.querySelector('[id="Personal_Information.FilingStatus.ReturnFileSec_filed_switch"]')).not.toBeNull();
  });

  it.each([
    // answers typed in order, then the follow-up and whether it can be typed
    ['A23 "No": the old-regime year waits', [['Form10IEAEarlierAYOldRegime', 'N']], 'Form10IEAAssYear', 'locked'],
    ['A23 "Yes": the old-regime year is asked', [['Form10IEAEarlierAYOldRegime', 'Y']], 'Form10IEAAssYear', 'open'],
    ['B "Yes": its date is asked', [['Form10IEAEarlierAYOldRegime', 'N'], ['F10IEACurrAYOldRegime', 'Y']], 'F10IEADateCurrAYOldTax', 'open'],
    ['B "Yes" then "No": its date closes', [['Form10IEAEarlierAYOldRegime', 'N'], ['F10IEACurrAYOldRegime', 'Y'], ['F10IEACurrAYOldRegime', 'N']], 'F10IEAAckNoCurrAYOldTax', 'locked'],
    ['(b) "Yes" then "No": its date closes', [['Form10IEAEarlierAYOldRegime', 'Y'], ['F10IEAEarlierAYNewRegime', 'N'], ['F10IEACurrAYNewRegime', 'Y'], ['F10IEACurrAYNewRegime', 'N']], 'F10IEADateCurrAYNewTax', 'locked'],
    ['(A)(ii) "Yes" then A23 "No": the re-entry questions go', [['Form10IEAEarlierAYOldRegime', 'Y'], ['F10IEAEarlierAYNewRegime', 'Y'], ['Form10IEAEarlierAYOldRegime', 'N']], 'AssYrF10IEANewTaxReg', 'absent'],
  ] as const)('%s', (_case, answers, followUp, want) => {
    const { page } = openPartAGeneral();
    for (const [q, a] of answers) page.type(TR + q, a);
    expect(state(page.field(TR + followUp))).toBe(want);
    if (want !== 'open') expect(held(TR + followUp)).toBe('');
  });

  it('a "Yes" typed with its acknowledgement, then "No", leaves no acknowledgement in the return', () => {
    const { page } = openPartAGeneral();
    page.type(TR + 'Form10IEAEarlierAYOldRegime', 'N');
    page.type(TR + 'F10IEACurrAYOldRegime', 'Y');
    page.type(TR + 'F10IEAAckNoCurrAYOldTax', '123456789012345');
    page.type(TR + 'F10IEACurrAYOldRegime', 'N');
    expect(page.shown(TR + 'F10IEAAckNoCurrAYOldTax')).toBe('');
    expect(held(TR + 'F10IEAAckNoCurrAYOldTax')).toBe('');
  });
});
