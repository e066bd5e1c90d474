import { Injectable, Injector, inject } from '@angular/core';
import { LoaderDialogComponent } from '../components/loader-dialog/loader-dialog.component';
import type { MessageToast2Data } from '../components/message-toast2/message-toast2.component';

/** A busy dialog that may be closed before it has opened: it then never shows. */
export interface Busy {
  close(): void;
}

// The shell's busy dialog and toasts. Material's dialog and snack bar, and the
// overlay under them, are fetched the first time one opens, not with the first page.
@Injectable({ providedIn: 'root' })
export class ShellOverlays {
  private readonly injector = inject(Injector);

  busy(): Busy {
    let closed = false;
    let ref: { close(): void } | undefined;
    import('@angular/material/dialog').then(
      ({ MatDialog }) => {
        if (!closed) ref = this.injector.get(MatDialog).open(LoaderDialogComponent, { disableClose: true });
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

  toast(data: MessageToast2Data): Promise<void> {
    return Promise.all([import('@angular/material/snack-bar'), import('../components/message-toast2/message-toast2.component')]).then(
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
