import { Component, OnDestroy, inject } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';
import { NavigationEnd, Router } from '@angular/router';
import { Subscription, filter, take } from 'rxjs';

const LOADER_TEMPLATE = `
  <div class="loader-box" role="status">
    <mat-spinner [diameter]="20" [strokeWidth]="3"></mat-spinner>
    <span>{{ 'common.labels.loading' | screenText }}</span>
  </div>
`;

// The small spinner shown before slow navigations: it closes itself once the
// next navigation has completed, then takes the page to its top.
@Component({
  selector: 'lib-loader-dialog',
  standalone: false,
  template: LOADER_TEMPLATE,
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

// The same spinner for callers that close it themselves (host calls).
@Component({
  selector: 'lib-loader-dialog2',
  standalone: false,
  template: LOADER_TEMPLATE,
})
export class LoaderDialog2Component {}
