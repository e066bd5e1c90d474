import { Component } from '@angular/core';

// The busy indicator: a modal dialog while a host call runs, and the page of the empty route.
@Component({
  selector: 'app-loader-dialog',
  standalone: false,
  template: `<div class="loader-row" role="status">
    <mat-spinner [diameter]="20" [strokeWidth]="3" mode="indeterminate"></mat-spinner>
    <span class="loader-text">{{ 'common.labels.loading' | translate }}</span>
  </div>`,
  styles: [
    `.loader-row { display: flex; align-items: center; gap: 0.75rem; padding: 1rem; color: var(--primary-text); font-size: var(--body1-fontSize); }`,
  ],
})
export class LoaderDialogComponent {}
