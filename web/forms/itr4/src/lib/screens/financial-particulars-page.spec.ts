// The financial particulars page of a business with bank receipts: E21 left
// blank is asked for on Confirm, not stored as 0, and the figures typed stay.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { FP_REQUIRED } from '../rules/financial-particulars.ids';
import { mountItr4Screen } from './itr4-screen-testing';

const PAGE = 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness';
const E21 = `${PAGE}.BalWithBanks`;
const DOC = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, ScheduleBP: { PersumptiveInc44AD: { GrsTrnOverBank: 900000 } } } } };

describe('ITR-4 financial particulars page', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('E21 left blank is refused on Confirm with its own message and never written as 0', () => {
    const fixture = mountItr4Screen(DOC, PAGE, null);
    const el = fixture.nativeElement as HTMLElement;
    const input = (id: string) => (el.querySelector(`[name="${id}"]`) ?? el.querySelector(`[id="${id}_input"]`)) as HTMLInputElement;
    for (const id of FP_REQUIRED.filter((x) => x !== E21)) {
      input(id).value = '1000';
      input(id).dispatchEvent(new Event('change'));
    }
    fixture.detectChanges();
    (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(JSONService.engine.record.getRawDataByKey(E21)).toBeNull();
    expect(input(E21).value).toBe('');
    expect(el.querySelector(`[id="${E21}_err"]`)?.textContent).toContain('disclosure_exempt_income_financlpartclrofbusiness_balwithbanks.basic.0');
    const listed = [...el.querySelectorAll('#page-errors .page-error')].map((li) => li.getAttribute('data-error'));
    expect(listed).toEqual([E21]);
  });

  it('the disclosure page shows E11 to E25 on their card, in line order with their figures, and Delete takes them all away', async () => {
    const held = { ...DOC.ITR.ITR4, ScheduleBP: { ...DOC.ITR.ITR4.ScheduleBP, FinanclPartclrOfBusiness: { SundryCreditors: 4000, Inventories: 12000 } } };
    const fixture = mountItr4Screen({ ITR: { ITR4: held } }, 'Disclosure_Exempt_Income', null);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const card = el.querySelector(`[data-page="${PAGE}"]`)!;
    const shown = [...card.querySelectorAll('.card-value')].map((v) => [v.getAttribute('data-field')!.slice(PAGE.length + 1), v.textContent!.trim()]);
    expect(shown.map(([f]) => f)).toEqual([
      'PartnerMemberOwnCapital', 'SecuredLoans', 'UnSecuredLoans', 'Advances', 'SundryCreditors', 'OthrCurrLiab', 'TotCapLiabilities',
      'FixedAssets', 'Investments', 'Inventories', 'SundryDebtors', 'BalWithBanks', 'CashInHand', 'LoansAndAdvances', 'OtherAssets', 'TotalAssets',
    ]);
    expect(Object.fromEntries(shown)).toMatchObject({ SundryCreditors: '₹ 4,000', TotCapLiabilities: '₹ 4,000', Inventories: '₹ 12,000', TotalAssets: '₹ 12,000' });
    expect(card.querySelector('.card-note')?.textContent).toContain('disclosure_exempt_income_financlpartclrofbusiness_dummy_note');
    // The particulars come before the GST turnover and the exempt income.
    const order = [PAGE, 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj', 'Disclosure_Exempt_Income.Exempt_Income'].map((id) => el.innerHTML.indexOf(id));
    expect(order.every((at, i) => at >= 0 && (i === 0 || at > order[i - 1]!))).toBe(true);
    (card.querySelector('.delete-page') as HTMLButtonElement).click();
    await fixture.whenStable();
    expect(JSONService.engine.record.getRawDataByKey(`${PAGE}.Inventories`) ?? '').toBe('');
  });
});

