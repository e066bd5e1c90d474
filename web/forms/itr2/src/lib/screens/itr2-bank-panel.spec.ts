// Part B-TTI's bank panel: accounts are added, edited and nominated through the
// engine's account pages below "parta_gen1", and the way back is Part B-TTI.
import { TestBed } from '@angular/core/testing';
import { provideLocationMocks } from '@angular/common/testing';
import { Router, provideRouter } from '@angular/router';
import { RouterTestingHarness } from '@angular/router/testing';
import { provideTranslateService } from '@ngx-translate/core';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { HostBridgeService } from 'orvane-shared/lib/bridge/host-bridge.service';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { itr2ChildRoutes } from '../itr2-routes';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { ChildCompModule } from '../orvane-form2.module';

const BASE = '/foreturns-ay26/fo-orvane-form2';
const LIST = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';
const PAGE = `${BASE}/parta_gen1/refund-bankaccountdtls-addtnlbankdetails`;

describe('ITR-2 bank panel', () => {
  let harness: RouterTestingHarness;
  const el = () => harness.routeNativeElement as HTMLElement;
  const router = () => TestBed.inject(Router);
  const rec = () => JSONService.engine.record;

  async function settle() {
    for (let i = 0; i < 5; i++) {
      await harness.fixture.whenStable();
      harness.detectChanges();
      await new Promise((r) => setTimeout(r, 0));
    }
  }

  async function click(selector: string) {
    (el().querySelector(selector) as HTMLElement).click();
    await settle();
  }

  function type(id: string, value: string) {
    const input = el().querySelector(`[id="${id}"]`) as HTMLInputElement | HTMLSelectElement;
    if (input instanceof HTMLInputElement && input.type === 'checkbox') input.checked = value === 'true';
    else input.value = value;
    input.dispatchEvent(new Event('change'));
  }

  let host: ReturnType<typeof vi.spyOn>;
  const draftsSaved = () => host.mock.calls.filter((c: unknown[]) => c[0] === 'SaveDraft').length;

  // The bank of an IFSC comes from the lookup tables: the accounts' banks are known.
  const lookupsBefore = JSONService.lookups;
  afterEach(() => {
    host.mockRestore();
    JSONService.lookups = lookupsBefore;
  });

  beforeEach(async () => {
    host = vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('' as never);
    JSONService.lookups = LookupTables.fromData({
      pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: { SBIN: 'State Bank', HDFC: 'HDFC' },
    });
    TestBed.configureTestingModule({
      imports: [ChildCompModule],
      providers: [
        provideTranslateService(),
        provideRouter([{ path: BASE.slice(1), children: itr2ChildRoutes }]),
        provideLocationMocks(),
        { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup: vi.fn(), confirmDelete: vi.fn() } },
      ],
    });
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', modeOfDataImport: '' } as never;
    RootService.initialiseService = true;
    TestBed.inject(RootService).initiatedMaps = false;
    TestBed.inject(Itr2RegistrationService).enter('select');
    rec().setJsonDataByKey(LIST, []);
    harness = await RouterTestingHarness.create();
    router().setUpLocationChangeListener(); // as the app's start does: "back" goes through the router
    await harness.navigateByUrl(`${BASE}/partb_tti`);
    await settle();
  });

  it('adds an account on its page below parta_gen1 and returns to Part B-TTI', async () => {
    expect(el().querySelector('lib-bank-details-accordion')).not.toBeNull();
    // The panel draws the bank block: its tables are not drawn a second time as grids.
    expect(el().querySelector(`[data-grid="${LIST}"]`)).toBeNull();
    await click('#add_bank_account');
    expect(router().url).toBe(`${PAGE}/${LIST}.0`);
    expect(el().querySelector('h1')!.textContent).toContain('common.labels.add_bank_account');
    type(`${LIST}.0.IFSCCode`, 'SBIN0001234');
    type(`${LIST}.0.BankName`, 'State Bank');
    type(`${LIST}.0.BankAccountNo`, '123456789012');
    type(`${LIST}.0.AccountType`, 'SB');
    type(`${LIST}.0.UseForRefund`, 'true');
    await click('#bank_save');
    expect(rec().getJsonDataByKey(`${LIST}.0.BankAccountNo`)).toBe('123456789012');
    expect(String(rec().getJsonDataByKey(`${LIST}.0.UseForRefund`))).toBe('true');
    expect(draftsSaved()).toBe(1);
    expect(router().url).toBe(`${BASE}/partb_tti`);
    expect(el().querySelector('.account-no')!.textContent).toBe('xxxx xxxx 9012');
  });

  it('edits an account and flips its nomination from the card', async () => {
    rec().setJsonDataByKey(LIST, [
      { IFSCCode: 'SBIN0001234', BankName: 'State Bank', BankAccountNo: '1111', AccountType: 'SB', UseForRefund: 'true' },
      { IFSCCode: 'HDFC0001234', BankName: 'HDFC', BankAccountNo: '2222', AccountType: 'CA', UseForRefund: 'false' },
    ]);
    await harness.navigateByUrl(`${BASE}/partb_tti`);
    await settle();
    const cards = () => [...el().querySelectorAll('.bank-card')] as HTMLElement[];
    expect(cards()).toHaveLength(2);
    (cards()[1].querySelector('.refund-switch input') as HTMLInputElement).click();
    expect(rec().getJsonDataByKey(`${LIST}.1.UseForRefund`)).toBe('true');
    (cards()[1].querySelector('.edit-account') as HTMLElement).click();
    await settle();
    expect(router().url).toBe(`${PAGE}/${LIST}.1`);
    expect(el().querySelector('h1')!.textContent).toContain('common.labels.edit_bank_account');
    type(`${LIST}.1.BankAccountNo`, '3333');
    await click('#bank_save');
    expect(rec().getJsonDataByKey(`${LIST}.1.BankAccountNo`)).toBe('3333');
    expect(rec().getJsonDataByKey(`${LIST}.0.BankAccountNo`)).toBe('1111');
    // The bank's name follows the IFSC.
    expect([rec().getJsonDataByKey(`${LIST}.0.BankName`), rec().getJsonDataByKey(`${LIST}.1.BankName`)]).toEqual(['State Bank', 'HDFC']);
    expect(router().url).toBe(`${BASE}/partb_tti`);
  });
});
