// Schedule CG and 112A in the page: a 112A file of 50 rows through the file
// input, a B1 property with one buyer added and confirmed, and the main
// screen's totals A10, B13 and C3.
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { csvTemplate } from 'orvane-shared/lib/screens/csv-import';
import { csvMapITR3$3 } from './itr3-screens';
import { mountITR3 } from './itr3-screen-testing';
import { formTranslations } from '../definition/translations';
import { bareSaleOnConfirm } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory-testing';

const T112A = 'Schedule112A.Schedule112ADtls';
const B1 = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls';
const BUYERS = `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', BenefitUs115HFlg: 'N', FiiFpiFlag: 'N' },
      },
      ScheduleCGFor23: { ShortTermCapGainFor23: { PassThrIncNatureSTCGAppRate: 7000 } },
    },
  },
};

const mountApp = () => mountITR3(RETURN);

// 50 rows of 10 shares at 120, cost 1000, value 100 on 31 January 2018, expenses 10: a balance of 190 each.
const FILE = (header: string) =>
  [header, ...Array.from({ length: 50 }, (_, i) => ['BE', `INE${String(i).padStart(9, '0')}`, `Scrip ${i}`, '10', '120', '', '', '1000', '', '100', '', '10', '', ''].join(','))].join('\n');

describe('ITR-3 capital-gains screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('a 112A file of 50 rows through the file input and a B1 property with one buyer give the main screen A10, B13 and C3', async () => {
    const { open, toast } = mountApp();
    const s112 = open('Schedule112A');
    const input = s112.el.querySelector(`[id="${T112A}_csv"]`) as HTMLInputElement;
    expect(input).not.toBeNull();
    const text = FILE(csvTemplate(JSONService.engine.fields, T112A, csvMapITR3$3[T112A]));
    Object.defineProperty(input, 'files', { value: [new File([text], 'rows.csv', { type: 'text/csv' })] });
    input.dispatchEvent(new Event('change'));
    await vi.waitFor(() => expect((JSONService.engine.record.getJsonDataByKey(T112A) as unknown[] | undefined)?.length).toBe(50));
    expect(toast).not.toHaveBeenCalledWith(expect.objectContaining({ icon: 'error' }));
    s112.fixture.detectChanges();
    s112.confirm();
    expect(JSONService.engine.record.getJsonDataByKey('Schedule112A.Balance112A')).toBe(50 * 190);

    const property = open(B1, `${B1}.0`);
    for (const [c, v] of [['DateofPurchase', '2024-08-01'], ['DateofSale', '2025-09-01'], ['FullConsideration', '500000'], ['PropertyValuation', '500000'], ['AquisitCost', '300000']]) {
      property.type(`${B1}.0.${c}`, v);
    }
    (property.el.querySelector(`[id="${B1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls_add_another"]`) as HTMLButtonElement).click();
    property.fixture.detectChanges();
    for (const [c, v] of [['NameOfBuyer', 'RAVI'], ['PercentageShare', '100'], ['Amount', '500000'], ['AddressOfProperty', 'MG ROAD'], ['StateCode', '15'], ['PinCode', '560001']]) {
      property.type(`${BUYERS}.0.${c}`, v);
    }
    property.confirm();
    property.fixture.detectChanges();
    expect(JSONService.engine.record.getJsonDataByKey(`${BUYERS}.0.NameOfBuyer`)).toBe('RAVI');

    const main = open('ScheduleCGFor23');
    const value = main.value;
    expect(value('ScheduleCGFor23.ShortTermCapGainFor23.TotalSTCG')).toBe(7000);
    expect(value('ScheduleCGFor23.LongTermCapGain23.TotalLTCG')).toBe(50 * 190 + 200000);
    expect(value('ScheduleCGFor23.TotScheduleCGFor23')).toBe(7000 + 50 * 190 + 200000);
  });

  it('a land sale with only its price and a buyer\'s name is refused on Confirm, each missing member named, nothing stored', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    bareSaleOnConfirm(open(B1, `${B1}.0`), B1, (id) => JSONService.engine.record.getRawDataByKey(id));
  });

  it('opens the help of the 112A and 115AD pages, saves the instructions from its link, and gives the scrolling back on closing', async () => {
    const scrolled = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    const { open } = mountApp();
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', formTranslations() as never);
    translate.use('en');
    const page = open('Schedule115AD');
    const call = vi.fn().mockResolvedValue('/home/u/Downloads/112A_115AD_CSV_Instructions.pdf');
    page.fixture.componentInstance.callHost = call;
    page.fixture.detectChanges();
    const panel = page.el.querySelector('#itr-ap-help') as HTMLElement;
    expect(panel.hidden).toBe(true);
    expect(page.el.querySelector('#open-help')?.textContent?.trim()).toBe('Need Help');
    (page.el.querySelector('#open-help') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(panel.hidden).toBe(false);
    expect(document.body.style.overflow).toBe('hidden');
    expect(panel.querySelector('.help-title')?.textContent).toBe('How can we help?');
    expect(panel.querySelector('.help-section')?.textContent).toBe('FAQs');
    const links = [...panel.querySelectorAll('a.help-link')].map((a) => a.textContent);
    expect(links).toEqual(['Instructions for filling Schedule 112A/115AD(1)(b)(iii)(p) (including instructions to fill CSV file)']);
    (panel.querySelector('a.help-link') as HTMLAnchorElement).click();
    await page.fixture.whenStable();
    expect(call.mock.calls).toEqual([
      ['DownloadAsset', 'assets/orvane-shared/documents/112A_115AD_CSV_Instructions.pdf', '112A_115AD_CSV_Instructions.pdf'],
    ]);
    (panel.querySelector('#close-help') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(panel.hidden).toBe(true);
    expect(document.body.style.overflow).toBe('');
    expect(open('Schedule112A').el.querySelector('#open-help')).not.toBeNull();
    expect(open('ScheduleVDA').el.querySelector('#itr-ap-help, #open-help')).toBeNull();
    scrolled.mockRestore();
  });
});
