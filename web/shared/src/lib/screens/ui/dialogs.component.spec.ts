import { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { TranslateService } from '@ngx-translate/core';
import { OrvaneScreensModule } from './orvane-screens.module';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';

function mount<T>(type: Type<T>, data: unknown) {
  const close = vi.fn();
  TestBed.configureTestingModule({
    imports: [OrvaneScreensModule],
    providers: [
      { provide: MatDialogRef, useValue: { close } },
      { provide: MAT_DIALOG_DATA, useValue: data },
      { provide: TranslateService, useValue: { instant: (k: string) => k } },
    ],
  });
  const fixture = TestBed.createComponent(type);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const click = (id: string) => (el.querySelector(`#${id}`) as HTMLButtonElement).click();
  return { close, el, click };
}

describe('shared dialogs', () => {
  it.each([
    ['popup_proceed', { event: 'true' }],
    ['popup_cancel', { event: 'false' }],
    ['popup_close', { event: 'false' }],
  ])('yes/no pop-up: %s closes with %j', (id, result) => {
    const { close, click, el } = mount(CustomPopupDialogComponent, { contentKey: 'common.labels.delete_confirm', typeOfPopUp: 'YN' });
    expect(el.textContent).toContain('Proceed');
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
    click(id);
    expect(close).toHaveBeenCalledWith(...args);
  });

  it('CSV error table lists row, column name and error', () => {
    const { el } = mount(ErrorTableDialogComponent, {
      rows: [{ CNo: 2, RNo: 3, err: ['common.errors.csv_row_skip', {}] }],
      columns: ['Name', 'Value'],
    });
    const cells = [...el.querySelectorAll('tbody td')].map((td) => td.textContent!.trim());
    expect(cells).toEqual(['3', 'Value', 'There were some rows which did not follow the template, hence were skipped']);
  });
});
