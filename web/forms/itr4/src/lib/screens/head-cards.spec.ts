// The gross-total-income page shows B1 and B2 as cards with the head's figures
// and a Delete of the whole head; a field's note is an info icon beside its label.
import { readFileSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountItr4Screen } from './itr4-screen-testing';

const GTI = 'Gross_Total_Income';
const BP = `${GTI}.Income_From_BP`;
const SAL = `${GTI}.Income_From_Salary`;
const DOC = {
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' },
      FilingStatus: { ReturnFileSec: 11, OptOutNewTaxRegime: 'N' },
      IncomeDeductions: { Salary: 600000, GrossSalary: 600000 },
      ScheduleBP: { PersumptiveInc44AD: { GrsTotalTrnOver: 900000, GrsTrnOverBank: 900000, GrsTrnOverAnyOthMode: 0, PersumptiveInc44AD6Per: 54000, TotPersumptiveInc44AD: 54000 } },
    },
  },
};

describe('ITR-4 B1 and B2 cards', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    [BP, ['P44ADObject.PersumptiveInc44AD.Grp2.TotPersumptiveInc44AD', 'P44AEObject.PersumptiveInc44AE.TotalPersumptiveInc', 'IncChargeableUnderBus'], 'P44ADObject.PersumptiveInc44AD.Grp2.TotPersumptiveInc44AD'],
    [SAL, ['GrossSalary', 'TotalAllwncExemptUs10', 'NetSalary', 'DeductionUs16', 'IncomeFromSal'], 'GrossSalary'],
  ])('%s shows its figures and Delete removes the whole head', async (head, figures, gone) => {
    const fixture = mountItr4Screen(DOC, GTI, null);
    fixture.detectChanges();
    const card = (fixture.nativeElement as HTMLElement).querySelector(`[data-page="${head}"]`)!;
    const shown = [...card.querySelectorAll('.card-amount output')].map((o) => o.getAttribute('data-field')!.slice(head.length + 1));
    // 44ADA's total is shown only while its block is (a business under 44AD has none).
    expect(shown.filter((f) => !f.startsWith('P44ADAObject'))).toEqual(figures);
    expect([...card.querySelectorAll('.card-amount output')].every((o) => /^₹ [\d,]+$/.test(o.textContent!.trim()))).toBe(true);
    expect(Number(card.querySelector(`output[data-field="${head}.${gone}"]`)!.getAttribute('data-value'))).toBeGreaterThan(0);
    expect(card.querySelector('.card-note')).not.toBeNull();
    (card.querySelector('.delete-page') as HTMLButtonElement).click();
    await fixture.whenStable();
    expect(Number(JSONService.engine.record.getRawDataByKey(`${head}.${gone}`) ?? 0)).toBe(0);
  });

  it.each([
    [GTI, 'Gross_Total_Income.Income_From_OS', 'IncomeOthSrc', false],
    ['Disclosure_Exempt_Income', 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj', 'TotalTurnoverGrsRcptGSTIN', true],
    ['Disclosure_Exempt_Income', 'Disclosure_Exempt_Income.Exempt_Income', 'ExemptUs10Total', true],
  ])('%s draws %s as a panel whose header shows its total', (page, panel, total, closed) => {
    const fixture = mountItr4Screen(DOC, page, null);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const header = el.querySelector(`button.heading-panel[data-panel="${panel}"]`) as HTMLButtonElement;
    expect(header.getAttribute('aria-expanded')).toBe(String(!closed));
    expect(header.querySelector('.panel-total')!.getAttribute('data-field')).toBe(`${panel}.${total}`);
    expect(header.querySelector('.panel-total')!.textContent!.trim()).toMatch(/^₹ [\d,]+$/);
    expect(el.querySelector('#expand-all')).not.toBeNull();
    header.click();
    fixture.detectChanges();
    expect(header.getAttribute('aria-expanded')).toBe(String(closed));
  });

  it('draws a field note as an info icon whose tooltip is the note, named with the label for a screen reader', () => {
    const fixture = mountItr4Screen(DOC, 'Total_Tax_Liability', null, () => {
      const translate = TestBed.inject(TranslateService);
      translate.setTranslation('en', JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8')));
      translate.setTranslation('en', JSON.parse(readFileSync('forms/itr4/assets/orvane-live-26/i18n/ITR4/en.json', 'utf8')), true);
      translate.use('en');
    });
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const field = 'Total_Tax_Liability.Computatin_of_Tax.Section89';
    const tip = el.querySelector(`[id="${field}_note"]`)!;
    expect(tip.classList.contains('info-tip-text')).toBe(true);
    expect(tip.getAttribute('role')).toBe('tooltip');
    const icon = tip.closest('.info-tip')!;
    expect(icon.getAttribute('aria-describedby')).toBe(`${field}_note`);
    expect(icon.getAttribute('aria-label')).toContain(tip.textContent!.trim());
    expect(el.querySelector(`small.field-note[id="${field}_note"]`)).toBeNull();
  });
});
