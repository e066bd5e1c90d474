import { Component, OnDestroy, inject } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';
import { NavigationEnd, Router } from '@angular/router';
import { Subscription, filter, take } from 'rxjs';
import { LOADER_STYLES, LOADER_TEMPLATE } from './loader-dialog2.component';

export { LoaderDialog2Component } from './loader-dialog2.component';

// The small spinner shown before slow navigations: it closes itself once the
// next navigation has completed, then takes the page to its top.
@Component({
  selector: 'lib-loader-dialog',
  standalone: false,
  template: LOADER_TEMPLATE,
  styles: LOADER_STYLES,
})
export class LoaderDialogComponent implements OnDestroy {
  private readonly sub?: Subscription;

  constructor() {
    const ref = inject(MatDialogRef<LoaderDialogComponent>, { optional: true });
    const router = inject(Router, { optional: true });
    this.sub = router?.events
      .pipe(
        filter((e) => e instanceof NavigationEnd),
        take(1),
      )
      .subscribe(() => {
        ref?.close();
        window.scrollTo(0, 0);
        const skip = document.getElementById('skipToMainContent');
        skip?.focus();
        skip?.blur();
      });
  }

  ngOnDestroy(): void {
    this.sub?.unsubscribe();
  }
}
