import { Injectable, Injector, inject } from '@angular/core';
import { LoaderDialog2Component } from '../screens/ui/loader-dialog2.component';
import type { ToastData } from '../screens/dialogs';

/** A busy dialog that may be closed before it has opened: it then never shows. */
export interface Busy {
  close(): void;
}

// The page-wide busy dialog and toasts. Material's dialog and snack bar, and the
// overlay under them, are fetched the first time one opens, not with the first page.
@Injectable({ providedIn: 'root' })
export class PageOverlays {
  private readonly injector = inject(Injector);

  busy(): Busy {
    let closed = false;
    let ref: { close(): void } | undefined;
    import('@angular/material/dialog').then(
      ({ MatDialog }) => {
        if (!closed) ref = this.injector.get(MatDialog).open(LoaderDialog2Component, { disableClose: true });
      },
      (err) => console.error('busy dialog not loaded', err),
    );
    return {
      close: () => {
        closed = true;
        ref?.close();
      },
    };
  }

  toast(data: ToastData): Promise<void> {
    return Promise.all([import('@angular/material/snack-bar'), import('../screens/ui/message-toast2.component')]).then(
      ([{ MatSnackBar }, { MessageToast2Component }]) => {
        this.injector.get(MatSnackBar).openFromComponent(MessageToast2Component, {
          data,
          duration: 5000,
          horizontalPosition: 'right',
          verticalPosition: 'bottom',
        });
      },
      (err) => console.error('toast not loaded', err),
    );
  }
}
