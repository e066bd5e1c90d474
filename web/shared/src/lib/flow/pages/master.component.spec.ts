import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslatePipe, provideTranslateService } from '@ngx-translate/core';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { JSONService } from '../../engine/services/json.service';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { buildForm } from '../../engine/testing/form-builder';
import { MasterComponent } from './master.component';
import { InfoTipComponent } from '../info-tip.component';
import { RootService } from '../../root/root.service';
import { setReturnRegime } from '../../return-facts/regime';

const L = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const D = 'ScheduleVIA.UsrDeductUndChapVIA';

function registerItr2(regimeEditable = true) {
  const eng = JSONService.engine;
  setReturnRegime('ITR2', { optOld: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime', businessIncome: { always: false } });
  eng.register(
    buildForm('ITR2', [
      {
        key: 'PartA_GEN1',
        type: 'object',
        children: [
          { key: 'PartA_GEN1.PersonalInfo', type: 'object', children: [{ key: 'PartA_GEN1.PersonalInfo.Status', type: 'string' }] },
          { key: 'PartA_GEN1.FilingStatus', type: 'object', children: [{ key: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime', type: 'string', editable: () => regimeEditable }] },
        ],
      },
      {
        key: L,
        type: 'array',
        children: [
          { key: `${L}.SalNatureDesc`, type: 'string' },
          { key: `${L}.SalOthAmount`, type: 'integer', min: 0, max: 99999999 },
        ],
      },
      { key: 'Schedule80C', type: 'object', children: [] },
      { key: D, type: 'object', children: [{ key: `${D}.Section80C`, type: 'integer', min: 0, max: 150000 }] },
    ]),
  );
  eng.newReturn();
  eng.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.Status', 'I');
  eng.record.setJsonDataByKey(L, [
    { SalNatureDesc: '10(5)', SalOthAmount: 20000 },
    { SalNatureDesc: '10(10D)', SalOthAmount: 500 },
  ]);
  return eng;
}

function mount() {
  const navigateByUrl = vi.fn();
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [MasterComponent, InfoTipComponent],
    imports: [TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl } },
      { provide: ScreenDialogsService, useValue: { toast } },
    ],
  });
  const fixture = TestBed.createComponent(MasterComponent);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const shown = () => [...el.querySelectorAll('.master-question')].map((q) => q.getAttribute('data-q'));
  const click = (css: string) => {
    (el.querySelector(css) as HTMLElement).click();
    fixture.detectChanges();
  };
  return { cmp: fixture.componentInstance, el, shown, click, fixture, navigateByUrl, toast };
}

describe('schedule questions page', () => {
  it('walks ITR-2 for an individual: regime, allowances, deductions', () => {
    const eng = registerItr2();
    const { el, shown, click, fixture, navigateByUrl } = mount();
    expect(shown()).toEqual(['g4']);
    click('[name="q_g4"][value="Y"]');
    click('#master_continue');
    expect(eng.record.getJsonDataByKey('PartA_GEN1.FilingStatus.OptOutNewTaxRegime')).toBe('Y');
    expect(shown()).toEqual(['s0', 's1', 's2', 's3', 's6', 's7', 's51']);
    expect((el.querySelector('[name="q_s3"][value="Y"]') as HTMLInputElement).checked).toBe(true);
    expect((el.querySelector('input.amount[data-q="s3"]') as HTMLInputElement).value).toBe('20000');
    click('[name="q_s3"][value="N"]');
    click('#master_continue');
    expect(eng.record.getJsonDataByKey(L)).toEqual([{ SalNatureDesc: '10(10D)', SalOthAmount: 500 }]);
    expect(shown()).toEqual(['d30', 'd34', 'd35', 'd36']);
    click('[name="q_d30"][value="Y"]');
    const amount = el.querySelector('input.amount[data-q="d30"]') as HTMLInputElement;
    amount.value = '150000';
    amount.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    click('#master_continue');
    expect(eng.record.getJsonDataByKey(`${D}.Section80C`)).toBe(150000);
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form2/fo-schedules-summary');
  });

  it.each([
    ['150000.50', 'common.errors.amount_whole_rupees'],
    ['15000a', 'common.errors.amount_not_a_number'],
    ['1e5', 'common.errors.amount_not_a_number'],
    ['-5', 'common.errors.basic.1.number'],
    ['999999999999999', 'common.errors.basic.2.number'],
  ])('an amount typed as %j is kept as typed, named by %s, and holds the page until mended', (typed, message) => {
    const eng = registerItr2();
    const { el, click, fixture } = mount();
    click('[name="q_g4"][value="Y"]');
    click('#master_continue');
    click('#master_continue');
    click('[name="q_d30"][value="Y"]');
    const amount = el.querySelector('input.amount[data-q="d30"]') as HTMLInputElement;
    const before = eng.record.getJsonDataByKey(`${D}.Section80C`);
    // Every key of the typed text reaches the input.
    expect([...typed].map((key) => amount.dispatchEvent(new KeyboardEvent('keydown', { key, cancelable: true })))).not.toContain(false);
    amount.value = typed;
    amount.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    expect(el.querySelector('#master_err_d30')?.textContent?.trim()).toBe(message);
    click('#master_continue');
    expect(eng.record.getJsonDataByKey(`${D}.Section80C`)).toBe(before);
    expect(el.querySelector('[data-q="d30"]')).not.toBeNull();
    expect((el.querySelector('input.amount[data-q="d30"]') as HTMLInputElement).value).toBe(typed);
    amount.value = '150000';
    amount.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    expect(el.querySelector('#master_err_d30')).toBeNull();
    click('#master_continue');
    expect(eng.record.getJsonDataByKey(`${D}.Section80C`)).toBe(150000);
  });

  it('ITR-2 whose rule fixes the regime (a belated return): the answer is shown, not offered, and stays', () => {
    const eng = registerItr2(false);
    eng.record.setJsonDataByKey('PartA_GEN1.FilingStatus.OptOutNewTaxRegime', 'N');
    const { el, shown, click } = mount();
    const radio = (v: string) => el.querySelector(`[name="q_g4"][value="${v}"]`) as HTMLInputElement;
    expect([radio('Y').disabled, radio('N').disabled, radio('N').checked]).toEqual([true, true, true]);
    // The question says why it is not offered.
    expect(el.querySelector('[data-q="g4"] #master-regime-locked')?.textContent?.trim()).toBe('common.master.regime_locked_belated');
    click('[name="q_g4"][value="Y"]');
    click('#master_continue');
    expect(eng.record.getJsonDataByKey('PartA_GEN1.FilingStatus.OptOutNewTaxRegime')).toBe('N');
    expect(shown()).toEqual(['s4', 's5', 's51']);
  });

  it('ITR-2 with the regime open: both answers are offered', () => {
    registerItr2();
    const { el } = mount();
    expect([...el.querySelectorAll('[name="q_g4"]')].map((r) => (r as HTMLInputElement).disabled)).toEqual([false, false]);
    expect(el.querySelector('#master-regime-locked')).toBeNull();
  });

  it('Back from the first section opens the engine hand-over page; unsaved answers are dropped', () => {
    const eng = registerItr2();
    const { click, navigateByUrl } = mount();
    click('[name="q_g4"][value="N"]');
    click('#master_back');
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-proceed');
    expect(eng.record.getJsonDataByKey('PartA_GEN1.FilingStatus.OptOutNewTaxRegime')).toBe('');
  });

  it.each([
    ['opened', '', false],
    ['refused', 'err:not a web address', true],
  ])('the tax calculator link goes through the host (%s), never a second window', async (_case, reply, toasted) => {
    registerItr2();
    const call = vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue(reply);
    try {
      const { el, toast } = mount();
      const link = el.querySelector('#master-calculator-link') as HTMLAnchorElement;
      expect(link.hasAttribute('target')).toBe(false);
      const ev = new MouseEvent('click', { cancelable: true });
      link.dispatchEvent(ev);
      expect(ev.defaultPrevented).toBe(true);
      await vi.waitFor(() => expect(call).toHaveBeenCalledTimes(1));
      expect(call.mock.calls[0][0]).toBe('OpenExternalURL');
      expect(String(call.mock.calls[0][1])).toMatch(/\/foservices\/#\/TaxCalc\/calculator$/);
      await Promise.resolve();
      if (toasted) await vi.waitFor(() => expect(toast).toHaveBeenCalledWith(reply, 'error'));
      else expect(toast).not.toHaveBeenCalled();
    } finally {
      call.mockRestore();
    }
  });
});

describe("schedule questions' references and tool tips", () => {
  const SITE = 'http://info.test/';
  /** Each shown question's reference line as [key, text, link addresses], and its tool tip's key. */
  const refs = (el: HTMLElement) =>
    [...el.querySelectorAll('.master-question')].map((q) => {
      const line = q.querySelector('.q-refer');
      return [
        q.getAttribute('data-q'),
        line ? line.textContent!.replace(/\s+/g, ' ').trim() : '',
        q.querySelector('.info-tip-text')?.textContent?.trim() ?? '',
      ];
    });
  const start = () => {
    registerItr2();
    const m = mount();
    TestBed.inject(RootService).env = { taxInfoSite: SITE };
    m.fixture.detectChanges();
    return m;
  };

  it('each ITR-2 question of the walk shows its "Refer" line, with "read with" where a rule applies, and its tool tip', () => {
    const { el, click } = start();
    expect(refs(el)).toEqual([['g4', '[common.master.refer Section 115BAC(6)]', 'common.master.info_g4']]);
    click('[name="q_g4"][value="Y"]');
    click('#master_continue');
    expect(refs(el)).toEqual([
      ['s0', '[common.master.refer Section 10(14)(i) common.master.read_with Rule 2BB]', ''],
      ['s1', '[common.master.refer Section 10(14)(ii) common.master.read_with Rule 2BB]', ''],
      ['s2', '[common.master.refer Section 10(13A) common.master.read_with Rule 2A]', 'common.master.info_s2'],
      ['s3', '[common.master.refer Section 10(5) common.master.read_with Rule 2B]', 'common.master.info_s3'],
      ['s6', '[common.master.refer Section 10(17)]', ''],
      ['s7', '', ''],
      ['s51', '[common.master.refer Section 10]', ''],
    ]);
    click('#master_continue');
    expect(refs(el).slice(0, 3)).toEqual([
      ['d30', '[common.master.refer Section 80C]', 'common.master.info_d30'],
      ['d34', '[common.master.refer Section 80TTA]', 'common.master.info_d34'],
      ['d35', '[common.master.refer Section 80TTB]', 'common.master.info_d35'],
    ]);
  });

  it('the Business questions refer to 44AD, 44ADA, 44AE and 35AD, each with its tool tip', () => {
    const { el, cmp, fixture } = start();
    cmp.sections = ['Business'];
    cmp.at = 0;
    fixture.detectChanges();
    expect(refs(el)).toEqual([
      ['business_presumptive_business', '[common.master.refer Section 44AD]', 'common.master.info_business_presumptive_business'],
      ['business_presumptive_profession', '[common.master.refer Section 44ADA]', 'common.master.info_business_presumptive_profession'],
      ['business_goods_carriage', '[common.master.refer Section 44AE]', 'common.master.info_business_goods_carriage'],
      ['business_35ad', '[common.master.refer Section 35AD]', 'common.master.info_business_35ad'],
    ]);
  });

  it.each([
    ['.refer-section', 'http://info.test/act/section-10-13a'],
    ['.refer-rule', 'http://info.test/rules/rule-2a'],
  ])('the link %s opens %s in the browser through the host', async (css, url) => {
    const call = vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('');
    try {
      const { el, click, toast } = start();
      click('[name="q_g4"][value="Y"]');
      click('#master_continue');
      const link = el.querySelector(`#master_refer_s2 ${css}`) as HTMLAnchorElement;
      expect(link.hasAttribute('target')).toBe(false);
      const ev = new MouseEvent('click', { cancelable: true });
      link.dispatchEvent(ev);
      expect(ev.defaultPrevented).toBe(true);
      await vi.waitFor(() => expect(call).toHaveBeenCalledWith('OpenExternalURL', url));
      expect(toast).not.toHaveBeenCalled();
    } finally {
      call.mockRestore();
    }
  });
});
