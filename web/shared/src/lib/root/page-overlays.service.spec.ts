import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { MatSnackBar } from '@angular/material/snack-bar';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';
import { LoaderDialog2Component } from '../screens/ui/loader-dialog2.component';
import { MessageToast2Component } from '../screens/ui/message-toast2.component';
import { PageOverlays } from './page-overlays.service';

describe('PageOverlays', () => {
  let open: ReturnType<typeof vi.fn>;
  let close: ReturnType<typeof vi.fn>;
  let toast: ReturnType<typeof vi.fn>;
  let overlays: PageOverlays;

  beforeEach(() => {
    close = vi.fn();
    open = vi.fn(() => ({ close }));
    toast = vi.fn();
    TestBed.configureTestingModule({
      providers: [
        { provide: MatDialog, useValue: { open } },
        { provide: MatSnackBar, useValue: { openFromComponent: toast } },
      ],
    });
    overlays = TestBed.inject(PageOverlays);
  });

  it('opens the busy dialog once its code is in, and closes it', async () => {
    const busy = overlays.busy();
    await vi.waitFor(() => expect(open).toHaveBeenCalledWith(LoaderDialog2Component, { disableClose: true }));
    busy.close();
    expect(close).toHaveBeenCalledTimes(1);
  });

  it('never shows a busy dialog closed before its code came in', async () => {
    overlays.busy().close();
    const later = overlays.busy();
    await vi.waitFor(() => expect(open).toHaveBeenCalledTimes(1));
    // Only the second one opened, and nothing is left open once it closes.
    later.close();
    expect(close).toHaveBeenCalledTimes(1);
  });

  it('shows a toast at the bottom right for five seconds', async () => {
    await overlays.toast({ message: 'common.labels.saved', icon: 'success' });
    expect(toast).toHaveBeenCalledWith(MessageToast2Component, {
      data: { message: 'common.labels.saved', icon: 'success' },
      duration: 5000,
      horizontalPosition: 'right',
      verticalPosition: 'bottom',
    });
  });
});

// As the shell opens them: from the root injector, without the screens module.
describe('PageOverlays in the page', () => {
  let overlays: PageOverlays;

  beforeEach(() => {
    TestBed.configureTestingModule({ providers: [provideTranslateService({ lang: 'en' })] });
    TestBed.inject(TranslateService).setTranslation('en', { common: { labels: { loading: 'Loading...', saved: 'Saved' } } });
    overlays = TestBed.inject(PageOverlays);
  });

  afterEach(() => document.querySelectorAll('.cdk-overlay-container').forEach((e) => (e.innerHTML = '')));

  it('draws the busy spinner with its text, and takes it away on close', async () => {
    const busy = overlays.busy();
    await vi.waitFor(() => expect(document.querySelector('lib-loader-dialog2 [role="status"]')?.textContent?.trim()).toBe('Loading...'));
    expect(document.querySelector('lib-loader-dialog2 mat-spinner')).not.toBeNull();
    busy.close();
    await vi.waitFor(() => expect(document.querySelector('lib-loader-dialog2')).toBeNull());
  });

  it('draws the toast with its translated message and a close control', async () => {
    await overlays.toast({ message: 'common.labels.saved', icon: 'success' });
    await vi.waitFor(() => expect(document.querySelector('.toast2-message')?.textContent).toBe('Saved'));
    expect(document.querySelector('.toast2.toast2-success[role="alert"]')).not.toBeNull();
    (document.querySelector('.toast2-close') as HTMLButtonElement).click();
    await vi.waitFor(() => expect(document.querySelector('.toast2')).toBeNull());
  });
});
