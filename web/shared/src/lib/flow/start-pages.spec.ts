import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslateService, provideTranslateService } from '@ngx-translate/core';
import { RootService } from '../root/root.service';
import { ORVANE_SHARED_ENV } from '../root/orvane-shared.service';
import { HostBridgeService } from '../bridge/host-bridge.service';
import { CommonFunctionService } from '../engine/services/common-function.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { OrvaneFlowModule } from './orvane-flow.module';
import { LetsGetStartedComponent } from './lets-get-started.component';
import { SelectItrFormComponent } from './select-itr-form.component';
import { FilingStatusQuestionnaireComponent } from './filing-status-questionnaire.component';
import { CAPITAL_GAINS_TABLE } from './capital-gains-notice';

const EN = JSON.parse(readFileSync(resolve(process.cwd(), 'shell/public/assets/orvane-live-26/i18n/en.json'), 'utf8'));
const ENV = { foPortal: 'http://portal.test', taxInfoSite: 'http://info.test/' };

function mount<T>(type: Type<T>, root: Partial<RootService>, host: (fn: string, ...a: unknown[]) => unknown = () => 'ok') {
  const dialogs = {
    popup: vi.fn(() => Promise.resolve(undefined)),
    generalDisclaimer: vi.fn(() => Promise.resolve(undefined)),
    faq: vi.fn(() => Promise.resolve()),
    documentsHelp: vi.fn(() => Promise.resolve()),
    toast: vi.fn(),
    loader: () => ({ close: vi.fn() }),
  };
  const callHost = vi.spyOn(HostBridgeService, 'callHost').mockImplementation(((fn: string, ...a: unknown[]) => Promise.resolve(host(fn, ...a))) as any);
  TestBed.configureTestingModule({
    imports: [OrvaneFlowModule],
    providers: [
      { provide: Router, useValue: { navigateByUrl: vi.fn(() => Promise.resolve(true)) } },
      { provide: ORVANE_SHARED_ENV, useValue: ENV },
      provideTranslateService(),
    ],
  });
  TestBed.overrideProvider(ScreenDialogsService, { useValue: dialogs });
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', EN);
  translate.use('en');
  Object.assign(TestBed.inject(RootService), { routingAy: '26', ...root });
  const fixture = TestBed.createComponent(type);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const text = (css: string) => (el.querySelector(css)?.textContent ?? '').replace(/\s+/g, ' ').trim();
  const click = async (css: string) => {
    (el.querySelector(css) as HTMLElement).click();
    await fixture.whenStable();
    fixture.detectChanges();
  };
  return { fixture, el, text, click, dialogs, callHost };
}

afterEach(() => vi.restoreAllMocks());

describe("the start page's blocks", () => {
  it('shows the documents list, the FAQ and the help block with their texts, beside the steps', () => {
    const { el, text } = mount(LetsGetStartedComponent, { selectedITR: 'ITR1' });
    const items = (block: string) => [...el.querySelectorAll(`#${block} li`)].map((li) => li.textContent!.replace(/\s+/g, ' ').trim());
    expect(text('#documents-title')).toBe('Documents list to help you file faster');
    expect(items('documents-block')).toEqual(['Form 16', 'House rent receipt', 'Investment premium payment receipts - LIC, ULIP etc.', 'View More']);
    expect(text('#faq-title')).toBe('Frequently Asked Questions (FAQ)');
    expect(items('faq-block')).toEqual([EN.common.labels.faq_ques_1, EN.common.labels.faq_ques_2, EN.common.labels.faq_ques_3]);
    expect(text('#help-title')).toBe('Help');
    expect(items('help-block').slice(0, 2)).toEqual(['How to prevalidate Bank Account?', 'View More']);
    expect([...el.querySelectorAll('#help-verification > *')].map((e) => e.textContent!.trim())).toEqual(['Income Tax Return Verification', 'Refer Notification', '(210 KB)']);
  });

  it.each([
    ['#doc-form16', 0],
    ['#doc-house-rent', 6],
    ['#doc-investment', 7],
    ['#doc-view-more', 6],
  ])('%s opens the documents help on tab %i', async (css, tab) => {
    CommonFunctionService.selectedTabIndex = -1;
    const { click, dialogs } = mount(LetsGetStartedComponent, { selectedITR: 'ITR2' });
    await click(css);
    expect(CommonFunctionService.selectedTabIndex).toBe(tab);
    expect(dialogs.documentsHelp).toHaveBeenCalledTimes(1);
  });

  it.each(['faq1', 'faq2', 'faq3'])('the FAQ question %s opens the FAQ dialog with it', async (which) => {
    const { click, dialogs } = mount(LetsGetStartedComponent, { selectedITR: 'ITR4' });
    await click(`#faq-${which}`);
    expect(dialogs.faq).toHaveBeenCalledWith(which);
  });

  it.each([
    ['#help-bank-prevalidate', 'http://portal.test/qvz/foportal/help'],
    ['#help-view-more', 'http://portal.test/qvz/foportal/help'],
    ['#help-verification-notice', 'http://info.test/notifications/return-verification.pdf'],
  ])('%s opens %s in the browser through the host', async (css, url) => {
    const { click, callHost, dialogs } = mount(LetsGetStartedComponent, { selectedITR: 'ITR1' });
    await click(css);
    expect(callHost).toHaveBeenCalledWith('OpenExternalURL', url);
    expect(dialogs.toast).not.toHaveBeenCalled();
  });

  it("a host's refusal of the notification is shown as an error with its text", async () => {
    const { click, dialogs } = mount(LetsGetStartedComponent, { selectedITR: 'ITR1' }, () => 'err: no browser');
    await click('#help-verification-notice');
    expect(dialogs.toast).toHaveBeenCalledWith('err: no browser', 'error');
  });
});

describe("the questionnaire's Y answer", () => {
  it('carries its tool tip, read as the description of its information button', () => {
    const { el } = mount(FilingStatusQuestionnaireComponent, { selectedITR: 'ITR2' });
    const button = el.querySelector('#sp-answer-Y-tip button')!;
    const tip = el.querySelector(`#${button.getAttribute('aria-describedby')}`)!;
    expect(tip.getAttribute('role')).toBe('tooltip');
    expect(tip.textContent!.trim()).toBe(
      'To be filled only if a person is not required to furnish a return of income under section 139(1). But it is mandated to file the return due to one of three conditions mentioned below. Please note that you can select more than one condition if applicable.',
    );
    expect(button.getAttribute('aria-label')).toBe('Information');
  });
});

describe('the capital-gains notice of the form page', () => {
  const prefill = (details: unknown[]) => JSON.stringify({ insights: { capitalGains: { propertyDetails: details } } });
  const sale = (infoCode: string, amount: number) => ({ infoCode, transactionAmount: amount, addressDetailWithZipCode: { addrDetail: 'Flat 2', stateCode: '19', pinCode: 700001 } });

  it('opens as the disclaimer in its capital-gains mode with the five largest sales, and the link opens it again', async () => {
    const six = [1, 6, 3, 5, 2, 4].map((n) => sale(`SFT-${n}`, n * 1000));
    const { dialogs, click, el } = mount(SelectItrFormComponent, { selectedStatus: 'I', importedPrefillStr: prefill(six) });
    expect(dialogs.generalDisclaimer).toHaveBeenCalledTimes(1);
    const data = (dialogs.generalDisclaimer.mock.calls[0] as unknown[])[0] as any;
    expect(data.popupType).toBe('CG');
    expect(data.tableConfig).toBe(CAPITAL_GAINS_TABLE);
    expect(data.rowData.map((r: any) => [r.SNo, r.informationDescription, r.transactionAmount])).toEqual([
      [1, 'SFT-6', 6000], [2, 'SFT-5', 5000], [3, 'SFT-4', 4000], [4, 'SFT-3', 3000], [5, 'SFT-2', 2000],
    ]);
    expect(data.rowData[0].Property_Address).toBe('Flat 2\n19\n700001');
    expect(el.querySelector('.cg-notice, table')).toBeNull();
    await click('#cg-summary-link');
    expect(dialogs.generalDisclaimer).toHaveBeenCalledTimes(2);
  });

  it('a pre-fill without an infoCode opens nothing and offers no link', () => {
    const { dialogs, el } = mount(SelectItrFormComponent, { selectedStatus: 'I', importedPrefillStr: JSON.stringify({ personalInfo: { status: 'I' } }) });
    expect(dialogs.generalDisclaimer).not.toHaveBeenCalled();
    expect(el.querySelector('#cg-summary-link')).toBeNull();
  });
});

describe("the form page's layout", () => {
  it('keeps "Help me decide" apart from its Proceed button', () => {
    const { el } = mount(SelectItrFormComponent, { selectedStatus: 'I' });
    const style = getComputedStyle(el.querySelector('.help-me-select')!);
    expect(style.display).toBe('flex');
    expect(style.getPropertyValue('gap')).toMatch(/^0?\.?[1-9][\d.]*rem/);
  });
});
