// The Chapter VI-A section page: which item cards it shows by status and
// regime, the amounts each card carries, the PRAN panel, the 80G category
// amounts, and Delete on a card clearing the item for good.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountItr4Screen } from './itr4-screen-testing';
import { itemOf, VIA, VIA_IDS } from '../rules/deductions.ids';
import { REGIME_FIELDS } from '../rules/regime';

const PAGE = 'Total_Deductions';
const OLD = { F10IEACurrAYOldRegime: 'Y' };
const NEW = { Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'N' };

/** A return with other-sources income, the given profile, regime answers and Chapter VI-A figures. */
function doc(profile: object, regime: object, usr: object = {}, extra: object = {}) {
  return {
    ITR: {
      ITR4: {
        PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1990-01-01', Status: 'I', EmployerCategory: 'OTH', ...profile },
        FilingStatus: { ReturnFileSec: 11, ...regime },
        IncomeDeductions: {
          OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 500000 }] },
          UsrDeductUndChapVIA: usr,
        },
        ...extra,
      },
    },
  };
}

describe('ITR-4 Chapter VI-A page', () => {
  let confirm: { event: string };
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  const mount = (d: unknown) => mountItr4Screen(d, PAGE, null, undefined, () => confirm);
  beforeEach(() => (confirm = { event: 'true' }));

  const cards = (el: HTMLElement) => Array.from(el.querySelectorAll('[data-page]'), (c) => c.getAttribute('data-page')!.slice(VIA.length));
  const card = (el: HTMLElement, node: string) => el.querySelector(`[data-page="${VIA}${node}"]`) as HTMLElement;
  const amounts = (el: HTMLElement, node: string) => Array.from(card(el, node).querySelectorAll('.card-amount output'), (o) => o.textContent!.trim());
  const shownAmount = (el: HTMLElement, id: string) => el.querySelector(`output[name="${id}"]`)?.textContent?.trim();

  it.each([
    ['the new regime, CGOV born 2004-06-15', doc({ EmployerCategory: 'CGOV', DOB: '2004-06-15' }, NEW), ['Sec80CCD2', 'Sec80CCH', 'AnyOthDeduct_Dummy1']],
    ['a firm', doc({ Status: 'F' }, { Form10IEAEarlierAYOldRegime: 'NA' }), ['Sec80G', 'Sec80GGC', 'Sec80CCH', 'AnyOthDeduct_Dummy1']],
    ['an HUF in the old regime', doc({ Status: 'H' }, OLD),
      ['Sec80C', 'Sec80D', 'Sec80DD', 'Sec80DDB', 'Sec80G', 'Sec80GGC', 'Sec80TTA', 'Sec80CCH', 'AnyOthDeduct_Dummy1']],
  ])('%s sees only the cards of its available items, C18a and C18b', (_, d, want) => {
    const el = mount(d).nativeElement as HTMLElement;
    expect(cards(el)).toEqual(want);
    // The C19 totals are always on the page.
    expect(el.querySelector(`[name="${VIA_IDS.claimedTotal}"]`)).not.toBeNull();
    expect(el.querySelector(`[name="${VIA_IDS.eligibleTotal}"]`)).not.toBeNull();
  });

  it('each card shows its claimed and eligible amounts; 80C also its schedule total; C18b has no Delete', () => {
    const el = mount(doc({}, OLD, { Section80CCD1B: 80000 })).nativeElement as HTMLElement;
    expect(amounts(el, 'Sec80CCD1B')).toEqual(['₹ 80,000', '₹ 50,000']);
    expect(amounts(el, 'Sec80C')).toEqual(['₹ 0', '₹ 0', '₹ 0']);
    expect(card(el, 'Sec80CCD1').querySelector('.delete-page')).not.toBeNull();
    expect(card(el, 'AnyOthDeduct_Dummy1').querySelector('.delete-page')).toBeNull();
    expect(card(el, 'AnyOthDeduct_Dummy1').querySelector<HTMLButtonElement>('.edit-page')!.disabled).toBe(true);
    expect(card(el, 'Sec80CCH').querySelector('.card-note')).not.toBeNull();
  });

  it('the 80G card carries the eligible amount of each donation category', () => {
    const row = { DoneeWithPanName: 'Trust', DoneePAN: 'AAATT1234C', AddressDetail: { AddrDetail: 'x', CityOrTownOrDistrict: 'Pune', StateCode: '19', PinCode: 411001 },
      DonationAmtCash: 0, DonationAmtOtherMode: 5001, DonationAmt: 5001, EligibleDonationAmt: 2501 };
    const d = doc({}, OLD, {}, { Schedule80G: { Don50PercentNoApprReqd: { DoneeWithPan: [row] } } });
    const el = mount(d).nativeElement as HTMLElement;
    const g = card(el, 'Sec80G');
    expect(Array.from(g.querySelectorAll('.card-summary output'), (o) => o.textContent!.trim())).toEqual(['₹ 0', '₹ 2,501', '₹ 0', '₹ 0']);
    expect(amounts(el, 'Sec80G')).toEqual(['₹ 2,501', '₹ 2,501']);
  });

  it('the PRAN list sits in a panel, closed until opened, while 80CCD(1) is claimed', () => {
    const fixture = mount(doc({}, OLD, { Section80CCDEmployeeOrSE: 40000, PRANDtls: [{ PRANNum: '110012345678' }] }));
    const el = fixture.nativeElement as HTMLElement;
    const table = `[data-table="${VIA_IDS.pran}.PRANNumDtls"]`;
    expect(el.querySelector(table)).toBeNull();
    el.querySelector<HTMLButtonElement>('.panel-toggle')!.click();
    fixture.detectChanges();
    expect(el.querySelector(table)!.querySelectorAll('[data-row]').length).toBe(1);
  });

  it('Expand All opens the PRAN list panel and Collapse All closes it', () => {
    const fixture = mount(doc({}, OLD, { Section80CCDEmployeeOrSE: 40000, PRANDtls: [{ PRANNum: '110012345678' }] }));
    const el = fixture.nativeElement as HTMLElement;
    const table = `[data-table="${VIA_IDS.pran}.PRANNumDtls"]`;
    el.querySelector<HTMLButtonElement>('#expand-all')!.click();
    fixture.detectChanges();
    expect(el.querySelector(table)).not.toBeNull();
    el.querySelector<HTMLButtonElement>('#collapse-all')!.click();
    fixture.detectChanges();
    expect(el.querySelector(table)).toBeNull();
  });

  it('Delete on the 80CCD(1) card clears its claim for good, also after a regime round trip; declining keeps it', async () => {
    const fixture = mount(doc({}, OLD, { Section80CCDEmployeeOrSE: 40000 }));
    const el = fixture.nativeElement as HTMLElement;
    const del = () => card(el, 'Sec80CCD1').querySelector<HTMLButtonElement>('.delete-page')!.click();
    const e = JSONService.engine;
    const settle = async () => {
      await new Promise((r) => setTimeout(r));
      fixture.detectChanges();
    };
    confirm = { event: 'false' };
    del();
    await settle();
    expect(e.record.getRawDataByKey(itemOf('80CCD1').claimed)).toBe(40000);
    confirm = { event: 'true' };
    del();
    await settle();
    expect([Number(e.record.getRawDataByKey(itemOf('80CCD1').claimed) ?? 0), e.record.getRawDataByKey(VIA_IDS.eligibleTotal)]).toEqual([0, 0]);
    expect(amounts(el, 'Sec80CCD1')).toEqual(['₹ 0', '₹ 0']);
    expect(shownAmount(el, VIA_IDS.claimedTotal)).toMatch(/^(₹ )?0$/);
    e.change(REGIME_FIELDS.currentOld, 'N');
    e.change(REGIME_FIELDS.currentOld, 'Y');
    expect(Number(e.record.getRawDataByKey(itemOf('80CCD1').claimed) ?? 0)).toBe(0);
  });
});
