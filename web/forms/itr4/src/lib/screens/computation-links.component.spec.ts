// The tax liability page's computation links: each opens its block and
// becomes "Hide Computation", with the accessible label saying it is
// expanded, and closes it again.
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { formTranslations } from '../definition/translations';
import { mountItr4Screen } from './itr4-screen-testing';

const DOC = {
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1985-01-01', Status: 'I' },
      FilingStatus: { ReturnFileSec: 11, Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'N' },
      IncomeDeductions: { OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 1600000 }] } },
    },
  },
};

describe('ITR-4 computation links', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-07-15T10:00:00'));
  });
  afterEach(() => {
    vi.useRealTimers();
    DynamicTranslateLoader.ITR = '';
  });

  it.each([
    ['#show-tax-calc', '#tax-calc-card'],
    ['#show-234a', '#calc-234a'],
    ['#show-234b', '#calc-234b'],
    ['#show-234c', '#calc-234c'],
  ])('%s switches between Show and Hide Computation with its block', (link, block) => {
    const fixture = mountItr4Screen(DOC, 'Total_Tax_Liability', null, () => {
      const t = TestBed.inject(TranslateService);
      t.setTranslation('en', formTranslations() as never);
      t.use('en');
    });
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const a = () => el.querySelector(link) as HTMLAnchorElement;
    const state = () => [a().textContent!.trim().split(' ').slice(0, 2).join(' '), a().getAttribute('aria-label')!.match(/ (collapsed|expanded)$/)?.[1], a().getAttribute('aria-expanded'), !!el.querySelector(block)];
    expect(a().getAttribute('aria-label')).toMatch(/^Show Computation for .+ collapsed$/);
    expect(state()).toEqual(['Show Computation', 'collapsed', 'false', false]);
    a().click();
    fixture.detectChanges();
    expect(a().getAttribute('aria-label')).toMatch(/^Hide Computation for .+ expanded$/);
    expect(state()).toEqual(['Hide Computation', 'expanded', 'true', true]);
    a().click();
    fixture.detectChanges();
    expect(state()).toEqual(['Show Computation', 'collapsed', 'false', false]);
  });

  const CT = 'Total_Tax_Liability.Computatin_of_Tax.';
  it.each([
    ['#show-234a', CT + 'IntrstPayUs234A'],
    ['#show-234b', CT + 'IntrstPayUs234B'],
    ['#show-234c', CT + 'IntrstPayUs234C'],
  ])('%s stands under its own line, %s', (link, field) => {
    const fixture = mountItr4Screen(DOC, 'Total_Tax_Liability', null);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const line = el.querySelector(`[name="${field}"]`)!.closest('.form-group')!;
    expect(line.nextElementSibling?.querySelector(link)).not.toBeNull();
  });

  it('the quarterly breakup shows no shortfall below 0', () => {
    const fixture = mountItr4Screen(DOC, 'Total_Tax_Liability', null);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    (el.querySelector('#show-234c') as HTMLAnchorElement).click();
    fixture.detectChanges();
    const shortfalls = [...el.querySelectorAll('#calc-234c tbody tr')].map((r) => r.querySelectorAll('td')[3].textContent!.trim());
    expect(shortfalls).toHaveLength(5);
    expect(shortfalls.filter((t) => t.startsWith('-'))).toEqual([]);
  });
});
