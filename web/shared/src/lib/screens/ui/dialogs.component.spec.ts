import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { OrvaneScreensModule } from './orvane-screens.module';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { GeneralDisclaimerDialogComponent } from './general-disclaimer-dialog.component';
import { DashboardDisclaimerDialogComponent, NatureOfEmploymentNotApplicableDialogComponent } from './notice-dialogs.component';
import { FaqDialogComponent } from './faq-dialog.component';
import { HelpDialogComponent } from './help-dialog.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';
import { AppGenericTable2Component } from './generic-table2.component';
import { By } from '@angular/platform-browser';
import { ScreenDialogsService } from './screen-dialogs.service';
import { CommonFunctionService } from '../../engine/services/common-function.service';
import { enInstant } from '../testing/en-translate';
import { GRID_STYLES } from './style-sheet';
import { DISCARD_CHANGES } from '../dialogs';
import { SAMPLE_DOCUMENTS } from '../host-downloads';
import { capitalGainsNotice } from '../../flow/capital-gains-notice';

function mount<T>(type: Type<T>, data: unknown) {
  const close = vi.fn();
  const navigateByUrl = vi.fn(() => Promise.resolve(true));
  const toast = vi.fn();
  TestBed.configureTestingModule({
    imports: [OrvaneScreensModule],
    providers: [
      { provide: MatDialogRef, useValue: { close } },
      { provide: MAT_DIALOG_DATA, useValue: data },
      { provide: TranslateService, useValue: { instant: enInstant, onLangChange: { subscribe: () => ({ unsubscribe() {} }) } } },
      { provide: Router, useValue: { navigateByUrl } },
      { provide: ScreenDialogsService, useValue: { toast } },
    ],
  });
  const fixture = TestBed.createComponent(type);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const click = (id: string) => (el.querySelector(`#${id}`) as HTMLElement).click();
  return { close, el, click, navigateByUrl, toast, fixture, cmp: fixture.componentInstance };
}

describe('shared dialogs', () => {
  it.each([
    ['popup_proceed', { event: 'true' }],
    ['popup_cancel', { event: 'false' }],
    ['popup_close', { event: 'false' }],
  ])('yes/no pop-up: %s closes with %j', (id, result) => {
    const { close, click, el } = mount(CustomPopupDialogComponent, { contentKey: 'common.labels.delete_confirm', typeOfPopUp: 'YN' });
    expect(el.textContent).toContain('Confirmation');
    expect(el.textContent).toContain('Are you sure you want to delete?');
    expect(el.textContent).toContain('Proceed');
    click(id);
    expect(close).toHaveBeenCalledWith(result);
  });

  it.each([
    ['popup_proceed', { event: 'true' }],
    ['popup_cancel', { event: 'false' }],
    ['popup_close', { event: 'false' }],
  ])('the Back question: "Discard" and "Stay", Stay focused first; %s closes with %j', (id, result) => {
    const { close, click, el } = mount(CustomPopupDialogComponent, DISCARD_CHANGES);
    expect(el.querySelector('.popup-content')!.textContent).toBe('Discard the changes on this page?');
    expect([el.querySelector('#popup_cancel')!.textContent, el.querySelector('#popup_proceed')!.textContent]).toEqual(['Stay', 'Discard']);
    expect(el.querySelector('#popup_cancel')!.hasAttribute('cdkFocusInitial')).toBe(true);
    expect(el.querySelector('#popup_proceed')!.hasAttribute('cdkFocusInitial')).toBe(false);
    click(id);
    expect(close).toHaveBeenCalledWith(result);
  });

  it('notice closes without a value and shows the message as markup', () => {
    const { close, click, el } = mount(CustomPopupDialogComponent, { contentKey: 'Line one<br>two', typeOfPopUp: 'OK' });
    expect(el.querySelector('.popup-content br')).not.toBeNull();
    expect(el.querySelector('#popup_close')).toBeNull();
    click('popup_ok');
    expect(close).toHaveBeenCalledWith();
  });

  it.each([
    ['delete_yes', [{ event: 'true' }]],
    ['delete_close', [{ event: 'false' }]],
    ['delete_no', [undefined]],
  ])('delete confirmation: %s closes with %j', (id, args) => {
    const { close, click, el } = mount(DeleteConfirmationDialogComponent, null);
    expect(el.textContent).toContain('Are you sure you want to delete?');
    expect(el.textContent).toContain('Yes');
    click(id);
    expect(close).toHaveBeenCalledWith(...args);
  });

  it('general disclaimer: Continue closes with "Continue" and opens the help-me-select wizard; Cancel closes with "Close"', () => {
    const a = mount(GeneralDisclaimerDialogComponent, null);
    expect(a.el.textContent).toContain('Please Note');
    expect(a.el.textContent).toContain('It does not constitute legal advice in any manner whatsoever.');
    a.click('disclaimer_continue');
    expect(a.close).toHaveBeenCalledWith({ event: 'Continue' });
    expect(a.navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-help-me-select-ITR');
    TestBed.resetTestingModule();
    const b = mount(GeneralDisclaimerDialogComponent, null);
    b.click('disclaimer_cancel');
    expect(b.close).toHaveBeenCalledWith({ event: 'Close' });
    expect(b.navigateByUrl).not.toHaveBeenCalled();
  });

  it.each([
    [DashboardDisclaimerDialogComponent, 'prefill_notice_ok', 'The facility of pre-filling is only for providing assistance'],
    [NatureOfEmploymentNotApplicableDialogComponent, 'employment_na_ok', 'Schedule "Salary" is greyed off'],
  ] as const)('%o shows its notice and closes without a value', (type, ok, text) => {
    const { el, click, close } = mount(type as Type<unknown>, null);
    expect(el.textContent).toContain(text);
    click(ok);
    expect(close).toHaveBeenCalledWith();
  });

  it.each([
    ['faq1', 0],
    ['faq3', 6],
  ])('FAQ %s shows its question, answer and %i continuations', (which, more) => {
    const { el } = mount(FaqDialogComponent, which);
    expect(el.textContent).toContain('Frequently Asked Questions (FAQ)');
    expect(el.querySelector('.faq-question')!.textContent!.length).toBeGreaterThan(5);
    expect(el.querySelectorAll('li').length).toBe(more);
    expect(el.textContent).not.toContain('common.labels');
  });

  it('documents help opens on the chosen tab; its sample is saved through the host and the file named in the toast', async () => {
    CommonFunctionService.selectedTabIndex = 6;
    const { el, cmp, toast, fixture } = mount(HelpDialogComponent, null);
    await fixture.whenStable();
    fixture.detectChanges();
    const active = el.querySelector('[role="tab"][aria-selected="true"]');
    expect(active!.textContent).toContain('Rental Agreement, Rent Receipts');
    const call = vi.fn(() => Promise.resolve('/home/u/Downloads/Rent_Receipt_Sample.pdf'));
    (cmp as HelpDialogComponent).call = call;
    await (cmp as HelpDialogComponent).downloadSample(6);
    expect(call).toHaveBeenCalledWith('DownloadAsset', 'assets/orvane-shared/documents/7_Rent_Receipt_Sample.pdf', 'Rent_Receipt_Sample.pdf');
    expect(toast).toHaveBeenCalledWith('common.labels.download_saved', 'success', { FILE: 'Rent_Receipt_Sample.pdf' });
    (cmp as HelpDialogComponent).tabChanged(2);
    expect(CommonFunctionService.selectedTabIndex).toBe(2);
  });

  it.each(SAMPLE_DOCUMENTS.map(([file, name], i) => [i, file, name]))(
    'documents help tab %i: "Here" saves the shipped sample %s as %s',
    async (i, file, name) => {
      CommonFunctionService.selectedTabIndex = i as number;
      const { el, cmp, toast, fixture } = mount(HelpDialogComponent, null);
      await fixture.whenStable();
      fixture.detectChanges();
      const call = vi.fn(() => Promise.resolve(`/home/u/Downloads/${name}`));
      (cmp as HelpDialogComponent).call = call;
      const link = el.querySelector(`#help_sample_${i}`) as HTMLElement;
      expect(link.textContent!.trim()).toBe('Here');
      link.click();
      await fixture.whenStable();
      expect(call).toHaveBeenCalledWith('DownloadAsset', `assets/orvane-shared/documents/${file}`, name);
      expect(existsSync(resolve(process.cwd(), 'shared/assets/orvane-shared/documents', file as string))).toBe(true);
      expect(toast).toHaveBeenCalledWith('common.labels.download_saved', 'success', { FILE: name });
    },
  );

  it('capital-gains notice: its heading, the reported sentence, the table, the five-rows note and the mismatch sentence; OK closes', () => {
    const rows = [{ SNo: 1, informationDescription: 'SFT-018', Property_Address: 'Flat 2\n19\n700001', transactionAmount: 5000000 }];
    const { el, click, close } = mount(GeneralDisclaimerDialogComponent, capitalGainsNotice(rows));
    const texts = [...el.querySelectorAll('[mat-dialog-title], [mat-dialog-content] > p')].map((e) => e.textContent!.replace(/\s+/g, ' ').trim());
    expect(texts).toEqual([
      'Note - Immovable Property Sale Transactions',
      'The sale transactions of immovable property below are based on the information reported to Kavrel, as shown on the Compliance Portal',
      'NOTE: For simple view, only 5 transactions are displayed above. Please refer to the AIS Statement for complete information.',
      'If this information does not match your records, please give your feedback on the same Compliance Portal of Kavrel.',
    ]);
    expect(el.querySelector('[mat-dialog-content] app-generic-table2')).not.toBeNull();
    expect(el.querySelector('#disclaimer_continue')).toBeNull();
    click('disclaimer_ok');
    expect(close).toHaveBeenCalledWith({ event: 'Close' });
  });

  it('CSV error dialog: rows of row number, column number and the translated message', () => {
    const { cmp, el } = mount(ErrorTableDialogComponent, {
      rows: [
        { CNo: 2, RNo: 3, err: ['common.errors.basic.2.number', { max: 1000 }] },
        { CNo: 1, RNo: 4, err: ['form.errors.rows_name.basic.3', {}] },
      ],
      formId: 'ITR2',
    });
    expect(el.textContent).toContain('Errors in CSV uploaded');
    expect((cmp as ErrorTableDialogComponent).rows).toEqual([
      { RNo: 3, CNo: 2, Description: 'Input cannot be more than 1000' },
      { RNo: 4, CNo: 1, Description: 'itr2.form.errors.rows_name.basic.3' },
    ]);
  });

  it('CSV error dialog: its grid gets a row per error and the theme whose style sheets the page loads', () => {
    const { fixture } = mount(ErrorTableDialogComponent, {
      rows: [
        { CNo: 4, RNo: 2, err: ['common.errors.basic.2.number', { max: 1000 }] },
        { CNo: 8, RNo: 2, err: ['common.errors.basic.2.number', { max: 1000 }] },
        { CNo: 4, RNo: 5, err: ['common.errors.basic.2.number', { max: 1000 }] },
      ],
    });
    const table = fixture.debugElement.query(By.directive(AppGenericTable2Component));
    expect((table.componentInstance as AppGenericTable2Component).rows.map((r) => [r['RNo'], r['CNo']])).toEqual([[2, 4], [2, 8], [5, 4]]);
    // The grid runs on its legacy theme: without the theme's class and style sheets it stacks its
    // headings and lays out no row, as a refused file's dialog once showed.
    const theme = (table.nativeElement as HTMLElement).querySelector('.generic-table2')!.className.split(' ').find((c) => c.startsWith('ag-theme-'));
    // The sheets come in their own bundle, which the screens' module adds to the page.
    type Entry = string | { input: string; bundleName?: string };
    const styles = JSON.parse(readFileSync(resolve(process.cwd(), 'angular.json'), 'utf8')).projects['orvane-web'].architect.build.options.styles as Entry[];
    const grid = styles.filter((e): e is { input: string; bundleName: string } => typeof e !== 'string' && `${e.bundleName}.css` === GRID_STYLES).map((e) => e.input);
    expect(theme).toBeDefined();
    expect(grid).toEqual(expect.arrayContaining(['node_modules/ag-grid-community/styles/ag-grid.min.css', `node_modules/ag-grid-community/styles/${theme}.min.css`]));
    expect(document.head.querySelector(`link[rel="stylesheet"][href="${GRID_STYLES}"]`)).not.toBeNull();
  });
});
