import { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslateService, provideTranslateService } from '@ngx-translate/core';
import { RootService } from '../root/root.service';
import { JSONService } from '../engine/services/json.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { FieldTable } from '../engine/types';
import { OrvaneFlowModule } from './orvane-flow.module';
import { FLOW_TODAY } from './flow-nav';
import { ReturnFileSecComponent } from './return-file-sec.component';
import { WizardsComponent } from './wizards.component';
import { SelectItrFormComponent } from './select-itr-form.component';
import { FilingStatusQuestionnaireComponent } from './filing-status-questionnaire.component';
import { NOT_SERVED_NOTICE } from './wizard';

function mount<T>(type: Type<T>, root: Partial<RootService>, today = '2026-07-01') {
  const navigateByUrl = vi.fn(() => Promise.resolve(true));
  const popup = vi.fn(() => Promise.resolve(undefined));
  const generalDisclaimer = vi.fn(() => Promise.resolve(undefined));
  TestBed.configureTestingModule({
    imports: [OrvaneFlowModule],
    providers: [
      { provide: Router, useValue: { navigateByUrl } },
      { provide: FLOW_TODAY, useValue: () => today },
      provideTranslateService(),
    ],
  });
  TestBed.overrideProvider(ScreenDialogsService, { useValue: { popup, generalDisclaimer, loader: () => ({ close: vi.fn() }), toast: vi.fn() } });
  Object.assign(TestBed.inject(RootService), { routingAy: '26', ...root });
  const fixture = TestBed.createComponent(type);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const click = (css: string) => {
    (el.querySelector(css) as HTMLElement).click();
    fixture.detectChanges();
  };
  return { fixture, el, click, navigateByUrl, popup, generalDisclaimer, root: TestBed.inject(RootService) };
}

/** A field table holding just the given ids. */
function fields(formId: string, ids: Array<[string, string]>): void {
  const table: FieldTable = new Map();
  for (const [id, DataType] of ids) {
    table.set(id, {
      FieldName: id, Min: 0, Max: 0, Pattern: '', DataType, Enum: new Map(), JSONTag: id.split('.').at(-1)!,
      ErrorMessages: { basic: ['', '', '', '', ''], validation: [] }, WarningMessages: [], PrefillTag: '',
      AffectedIDs: [], AffectedIDs_Formula: [], FormulaType: 0,
    } as any);
  }
  JSONService.engine.register({ formId, model: 'section', tree: { mapId: '', jsonKey: '', relativeURL: '', children: [] }, fields: table, rules: new Map() } as any);
  JSONService.engine.newReturn();
}

describe('return-section widget', () => {
  const SEC = 'Personal_Information.FilingStatus.ReturnFileSec';

  it.each([
    ['ITR4', 11, '2026-09-01', 12, true],
    ['ITR4', 12, '2027-01-05', 11, false],
    ['ITR1', 12, '2026-07-20', 11, false],
  ])('%s with %s stored, opened on %s, stores %s', (form, stored, today, after, belatedOpen) => {
    fields(form, [[SEC, 'integer']]);
    JSONService.engine.record.setJsonDataByKey(SEC, stored);
    const { fixture, el } = mount(ReturnFileSecComponent, { selectedITR: form }, today);
    fixture.componentInstance.iname = SEC;
    fixture.componentInstance.ngOnInit();
    fixture.detectChanges();
    expect(JSONService.engine.record.getJsonDataByKey(SEC)).toBe(after);
    const belated = el.querySelector(`[id="${SEC}_12"]`) as HTMLInputElement;
    expect(belated.disabled).toBe(!belatedOpen);
    expect((el.querySelector(`[id="${SEC}_${after}"]`) as HTMLInputElement).checked).toBe(true);
  });
});

describe('questionnaire page', () => {
  const R = 'PartA_GEN1.FilingStatus';
  it('stores the answer under ITR-2 and goes on to the schedule selection', () => {
    fields('ITR2', ['SeventhProvisio139', 'DepAmtAggAmtExcd1CrPrYrFlg', 'IncrExpAggAmt2LkTrvFrgnCntryFlg', 'AmtSeventhProvisio139ii',
      'IncrExpAggAmt1LkElctrctyPrYrFlg', 'Clauseiv7provisio139i'].map((f) => [`${R}.${f}`, f.startsWith('Amt') ? 'integer' : 'string'] as [string, string]));
    JSONService.engine.record.setJsonDataByKey(`${R}.AmtSeventhProvisio139ii`, 300000);
    const { fixture, navigateByUrl } = mount(FilingStatusQuestionnaireComponent, { selectedITR: 'ITR2' });
    const page = fixture.componentInstance;
    page.choose('Y');
    page.continue();
    expect(page.showError).toBe(true);
    expect(navigateByUrl).not.toHaveBeenCalled();
    page.tick(0, true);
    page.continue();
    expect(page.showError).toBe(false);
    const get = (f: string) => JSONService.engine.record.getRawDataByKey(`${R}.${f}`);
    expect([get('SeventhProvisio139'), get('DepAmtAggAmtExcd1CrPrYrFlg'), get('IncrExpAggAmt2LkTrvFrgnCntryFlg')]).toEqual(['Y', 'Y', 'N']);
    expect(get('AmtSeventhProvisio139ii')).toBeNull();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form2/fo-select-schedules');
  });
});

describe('form page and wizard', () => {
  it('a firm choosing ITR-4 leaves with status F and clears the registered tables', () => {
    const { el, fixture, click, root, navigateByUrl } = mount(SelectItrFormComponent, { selectedStatus: '1', selectedITR: 'ITR2', initiatedMaps: true });
    const options = [...el.querySelectorAll('#itr-form-select option')].map((o) => (o as HTMLOptionElement).value);
    expect(options).toEqual(['', 'ITR4', 'ITR5']);
    fixture.componentInstance.select('ITR4');
    fixture.detectChanges();
    click('#itr-form-proceed');
    expect([root.selectedITR, root.selectedStatus, root.initiatedMaps]).toEqual(['ITR4', 'F', false]);
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-lets-get-started');
  });

  it('"Help me decide" opens the general disclaimer first, and nothing else', () => {
    const { click, popup, generalDisclaimer, navigateByUrl } = mount(SelectItrFormComponent, { selectedStatus: '1', selectedITR: '' });
    click('#help-me-select');
    expect(generalDisclaimer).toHaveBeenCalledWith();
    expect(popup).not.toHaveBeenCalled();
    expect(navigateByUrl).not.toHaveBeenCalled();
  });

  const answerAll = (w: WizardsComponent, picks: Array<[number, string]>) => {
    for (const [id, text] of picks) {
      const q = w.state.questions.get(id)!;
      w.answer(q, q.options.findIndex((o) => o.text === text));
    }
  };

  it('a firm whose answers give ITR-4 gets it as its form, with the status rewrite', async () => {
    const { fixture, root, navigateByUrl } = mount(WizardsComponent, { selectedStatus: '1', selectedITR: 'ITR4' });
    const w = fixture.componentInstance;
    expect(root.selectedITR).toBe('');
    const sections: Array<Array<[number, string]>> = [
      [[2, 'Resident (RES)']], [[36, 'No'], [11, 'No'], [13, 'No']], [[14, 'No'], [15, 'Yes'], [16, 'Upto Rs 1 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No']],
      [[25, 'No'], [26, '0'], [28, 'No']], [[30, 'No']], [[32, 'No'], [33, 'No']],
    ];
    for (const s of sections) {
      answerAll(w, s);
      await w.continue();
    }
    expect([root.selectedITR, root.selectedStatus]).toEqual(['ITR4', 'F']);
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-lets-get-started');
  });

  it('states the verdict on the page: the form, because of the answers that lead there', () => {
    const { fixture, el } = mount(WizardsComponent, { selectedStatus: 'I' });
    TestBed.inject(TranslateService).setTranslation('en', {
      common: { labels: { SelectITRWizard_verdict: '{{form}}, because you answered:', SelectITRWizardIndividual_business_14_question: 'Partner?', SelectITRWizardIndividual_business_14_options_0_name: 'Yes' } },
    });
    TestBed.inject(TranslateService).use('en');
    const w = fixture.componentInstance;
    answerAll(w, [[2, 'Resident and Ordinarily Resident (ROR)'], [41, 'No']]);
    w.continue();
    answerAll(w, [[10, 'No'], [11, 'No'], [12, 'No'], [38, 'No'], [39, 'No'], [13, 'No']]);
    w.continue();
    fixture.detectChanges();
    expect(el.querySelector('#wizard-verdict')).toBeNull();
    answerAll(w, [[14, 'Yes']]);
    fixture.detectChanges();
    const verdict = el.querySelector('#wizard-verdict')!;
    expect(verdict.querySelector('p')!.textContent!.trim()).toBe('ITR-3, because you answered:');
    expect([...verdict.querySelectorAll('li')].map((li) => [li.getAttribute('data-q'), li.textContent!.replace(/\s+/g, ' ').trim()])).toEqual([['14', 'Partner? Yes']]);
  });

  it('an ITR-5 verdict shows a notice and stays', async () => {
    const { fixture, root, navigateByUrl, popup } = mount(WizardsComponent, { selectedStatus: '1' });
    const w = fixture.componentInstance;
    answerAll(w, [[2, 'Non Resident (NR)']]);
    await w.continue();
    expect(popup).toHaveBeenCalledWith({ contentKey: NOT_SERVED_NOTICE, typeOfPopUp: 'OK' }, '40%');
    expect(navigateByUrl).not.toHaveBeenCalled();
    expect(root.selectedITR).toBe('');
  });
});
