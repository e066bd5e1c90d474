import { Component, Input } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { TranslatePipe, provideTranslateService } from '@ngx-translate/core';
import { of } from 'rxjs';
import { JSONService } from '../../engine/services/json.service';
import { MapService } from '../../engine/services/map.service';
import { RootService } from '../../root/root.service';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { buildForm } from '../../engine/testing/form-builder';
import { OrvaneFlowModule } from '../orvane-flow.module';
import { InternalValidationComponent } from './internal-validation.component';
import { PdfPreviewComponent } from './pdf-preview.component';
import { BankDetailsAccordionComponent } from './bank-details-accordion.component';
import { ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent } from './view-bank-details-dialog.component';
import { VALIDATED_ACCOUNTS } from '../bank-accounts';
import { SCREEN_NAV } from '../../screens/ui/edit-screen-base';

@Component({ selector: 'lib-p-one', standalone: false, template: '<p class="p-one">one</p>' })
class PreviewOne {}
@Component({ selector: 'lib-p-two', standalone: false, template: '<p class="p-two">two</p>' })
class PreviewTwo {}
/** One screen for several parts, told its part through `partId`. */
@Component({ selector: 'lib-p-part', standalone: false, template: '<p class="p-part">{{ partId }}</p>' })
class PreviewPart {
  @Input() partId = '';
}

const BANK = 'Personal_Information.Bank_Details';
const A = `${BANK}.BankAccountDtls.AddtnlBankDetails`;
const F = `${BANK}.BankAccountDtls.ForeignBankDetails`;

/** A section-path form with twelve rows that each fail, two previewed parts (one never available) and a bank block. */
function register(failing: number) {
  const eng = JSONService.engine;
  const def = buildForm('ITR1', [
    {
      key: 'Rows',
      type: 'array',
      jsonKey: 'Rows',
      relativeURL: 'rows',
      children: [{ key: 'Rows.V', type: 'string', jsonKey: 'Rows.V', save: (e) => (e.value === 'bad' ? 'common.errors.bad' : '') }],
    },
    { key: 'Hidden', type: 'object', available: () => false, children: [] },
    { key: 'Verification', type: 'object', children: [] },
    {
      key: BANK,
      type: 'object',
      children: [
        {
          key: `${BANK}.BankAccountDtls`,
          type: 'object',
          children: [
            { key: A, type: 'array', children: [{ key: `${A}.BankAccountNo`, type: 'string' }, { key: `${A}.AccountType`, type: 'string', enum: [['SB', 'Savings Account'], ['NRO', ' Non Resident Account'], ['OTH', 'Other']] }] },
            { key: F, type: 'array', children: [{ key: `${F}.IBAN`, type: 'string' }, { key: `${F}.SWIFTCode`, type: 'string' }] },
          ],
        },
      ],
    },
  ]);
  eng.register(def);
  eng.preview = [
    { component: PreviewOne, name: 'Rows', ID: 'Rows' },
    { component: PreviewTwo, name: 'Hidden', ID: 'Hidden' },
  ];
  eng.newReturn();
  eng.record.setJsonDataByKey('Rows', Array.from({ length: 12 }, (_, i) => ({ V: i < failing ? 'bad' : 'ok' })));
  return eng;
}

function setup() {
  const navigateByUrl = vi.fn();
  const toast = vi.fn();
  const dialogOpen = vi.fn(() => ({ afterClosed: () => of(undefined) }));
  TestBed.configureTestingModule({
    declarations: [PreviewOne, PreviewTwo, PreviewPart],
    imports: [OrvaneFlowModule, TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl, url: '/foreturns-ay26/fo-orvane-form1/personal_information' } },
      { provide: ScreenDialogsService, useValue: { toast, loader: () => ({ close: vi.fn() }), confirmDelete: async () => ({ event: 'true' }) } },
      { provide: MatDialog, useValue: { open: dialogOpen } },
      MapService,
    ],
  });
  return { navigateByUrl, toast, dialogOpen };
}

// The first mount compiles the whole flow module, slow on a loaded machine.
describe('internal validation page', () => {
  it('shows twelve errors in pages of five; page two reads 6 - 10 of 12', () => {
    register(12);
    setup();
    const f = TestBed.createComponent(InternalValidationComponent);
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelectorAll('.validation-row').length).toBe(5);
    (el.querySelector('.pager-next') as HTMLButtonElement).click();
    f.detectChanges();
    expect(f.componentInstance.pager).toMatchObject({ first: 6, last: 10, total: 12, pages: 3 });
    expect(el.querySelector('.validation-row td')!.textContent).toBe('6');
    expect(el.querySelector('#validation_preview')).toBeNull();
    expect(TestBed.inject(RootService).validationSuccessful).toBe(false);
  });

  it('with no error shows the success card and Preview, and marks the state', () => {
    register(0);
    const { navigateByUrl } = setup();
    const f = TestBed.createComponent(InternalValidationComponent);
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('.validation-table')).toBeNull();
    expect(TestBed.inject(RootService).validationSuccessful).toBe(true);
    (el.querySelector('#validation_preview') as HTMLButtonElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-pdf-preview');
  });

  it('a row leads to its page with the summary crumb first', () => {
    register(1);
    const { navigateByUrl } = setup();
    const f = TestBed.createComponent(InternalValidationComponent);
    f.detectChanges();
    (f.nativeElement.querySelector('.field-link') as HTMLElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form1/rows/Rows.0');
    expect(RootService.breadCrumbs[0]).toEqual({ label: 'common.headers.schedules_summary', url: '/foreturns-ay26/fo-orvane-form1/fo-schedules-summary' });
  });

  it('each row names its field and page, and both links open the page at the field', () => {
    register(2);
    const { navigateByUrl } = setup();
    const f = TestBed.createComponent(InternalValidationComponent);
    f.detectChanges();
    const row = f.nativeElement.querySelectorAll('.validation-row')[1] as HTMLElement;
    expect([...row.querySelectorAll('td')].map((td) => td.textContent!.trim())).toEqual(['2', 'itr1.form.labels.rows_v', 'itr1.form.labels.rows', 'common.errors.bad']);
    (row.querySelector('.page-link') as HTMLElement).click();
    expect(navigateByUrl).toHaveBeenLastCalledWith('/foreturns-ay26/fo-orvane-form1/rows/Rows.1');
    expect(SCREEN_NAV.moveToElement).toBe('Rows.1.V');
    SCREEN_NAV.moveToElement = '';
  });
});

describe('PDF preview page', () => {
  it('has no tab for an unavailable part, the header on the first tab only, and the verification tab', () => {
    register(0);
    setup();
    const f = TestBed.createComponent(PdfPreviewComponent);
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    const tabs = [...el.querySelectorAll('.preview-tab')];
    expect(tabs.map((t) => t.getAttribute('data-id'))).toEqual(['Rows', null]);
    expect(el.querySelector('#preview_header')).not.toBeNull();
    expect(el.querySelector('.p-one')).not.toBeNull();
    (tabs[1] as HTMLElement).click();
    f.detectChanges();
    expect(el.querySelector('#preview_header')).toBeNull();
    expect(el.querySelector('#preview_verification')).not.toBeNull();
  });

  it('a screen drawing several parts is told which; a schedule without a screen class shows a message, not an empty tab', () => {
    const eng = register(0);
    eng.preview = [
      { component: PreviewPart, name: 'Rows', ID: 'Rows' },
      { component: 'app-rows', name: 'Rows', ID: 'Rows' },
    ];
    setup();
    const f = TestBed.createComponent(PdfPreviewComponent);
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('.p-part')!.textContent).toBe('Rows');
    f.componentInstance.entries = [eng.preview[1]];
    f.componentInstance.selected = 'Rows';
    f.detectChanges();
    expect(el.querySelector('.p-part')).toBeNull();
    expect(el.querySelector('.preview-unavailable')!.textContent!.trim()).toBe('common.labels.preview_part_unavailable');
  });

  it.each([
    [false, '/foreturns-ay26/fo-login-userId', true],
    [true, '/foreturns-ay26/fo-orvane-shared/fo-upload-level-validation', false],
  ])('Proceed with login %s opens %s', (authenticated, route, pre) => {
    register(0);
    const { navigateByUrl } = setup();
    RootService.preValidationLogin = false;
    TestBed.inject(RootService).authenticated = authenticated;
    const f = TestBed.createComponent(PdfPreviewComponent);
    f.detectChanges();
    (f.nativeElement.querySelector('#proceed_validation') as HTMLElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith(route);
    expect(RootService.preValidationLogin).toBe(pre);
  });
});

describe('bank panel', () => {
  function panel() {
    const f = TestBed.createComponent(BankDetailsAccordionComponent);
    f.componentInstance.name = BANK;
    f.componentInstance.root = BANK;
    f.detectChanges();
    return f;
  }

  it('shows each account masked and opens the dialog of the entry\'s own list', async () => {
    const eng = register(0);
    const { dialogOpen } = setup();
    eng.record.setJsonDataByKey(A, [{ BankAccountNo: '1234567890123456', AccountType: '' }]);
    eng.record.setJsonDataByKey(F, [{ IBAN: 'GB29NWBK60161331926819', SWIFTCode: 'NWBKGB2L' }]);
    const f = panel();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('.account-no')!.textContent).toBe('xxxx xxxx xxxx 3456');
    expect(el.querySelector('.iban')!.textContent).toBe('IBAN xxxx xxxx xxxx xxxx xx68 19');
    await f.componentInstance.view(A, 0);
    await f.componentInstance.view(F, 0);
    expect(dialogOpen.mock.calls.map((c: any[]) => c[0])).toEqual([ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent]);
  });

  it('Add opens a page for a new position without writing an empty entry; Delete removes after confirmation', async () => {
    const eng = register(0);
    const { navigateByUrl } = setup();
    eng.record.setJsonDataByKey(A, [{ BankAccountNo: '1' }, { BankAccountNo: '2' }]);
    const f = panel();
    (f.nativeElement.querySelector('#add_bank_account') as HTMLElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith(`/foreturns-ay26/fo-orvane-form1/personal_information/bank_details-bankaccountdtls-addtnlbankdetails/${A}.2`);
    expect(TestBed.inject(RootService).EditAddBankLabel).toBe(true);
    expect((eng.record.getJsonDataByKey(A) as unknown[]).length).toBe(2);
    await f.componentInstance.remove(A, 0);
    expect(eng.record.getJsonDataByKey(A)).toEqual([{ BankAccountNo: '2' }]);
  });

  it('shows "Validated" only on an account the portal validated', () => {
    const eng = register(0);
    setup();
    eng.record.setJsonDataByKey(A, [{ BankAccountNo: '111122223333', AccountType: 'SB' }, { BankAccountNo: '444455556666', AccountType: 'CA' }]);
    const validatedOn = () => [...panel().nativeElement.querySelectorAll('.bank-card')].map((c) => !!(c as HTMLElement).querySelector('.validated'));
    // Offline nothing was validated: no card claims it.
    expect(validatedOn()).toEqual([false, false]);
    eng.globalVariables.set(VALIDATED_ACCOUNTS, ['444455556666']);
    expect(validatedOn()).toEqual([false, true]);
  });

  it.each([
    ['', 'Other'],
    ['SB', 'Savings Account'],
    ['NRO', 'Non Resident Account'],
  ])('the view dialog shows the account type %j as the form words it, and the card the bank', async (type, text) => {
    const eng = register(0);
    const { dialogOpen } = setup();
    eng.record.setJsonDataByKey(A, [{ BankAccountNo: '1234567890123456', BankName: 'STATE BANK OF INDIA', AccountType: type }]);
    const f = panel();
    expect((f.nativeElement as HTMLElement).querySelector('.bank-name')!.textContent).toBe('STATE BANK OF INDIA');
    await f.componentInstance.view(A, 0);
    expect(dialogOpen.mock.calls.map((c: any[]) => [c[0], c[1].data.typeText])).toEqual([[ViewBankDetailsDialogComponent, text]]);
  });
});
