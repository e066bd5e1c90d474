import { Component } from '@angular/core';

export const LOADER_TEMPLATE = `
  <div class="loader-box" role="status">
    <mat-spinner [diameter]="20" [strokeWidth]="3"></mat-spinner>
    <span>{{ 'common.labels.loading' | screenText }}</span>
  </div>
`;

export const LOADER_STYLES = [
  `.loader-box { display: flex; align-items: center; gap: 0.75rem; padding: 1rem; color: var(--primary-text); font-size: var(--body1-fontSize); }`,
];

// The spinner for callers that close it themselves (host calls), and the
// page of the shell's empty route. Apart from the self-closing one, so that
// the page's first load takes it without the dialog library.
@Component({
  selector: 'lib-loader-dialog2',
  standalone: false,
  template: LOADER_TEMPLATE,
  styles: LOADER_STYLES,
})
export class LoaderDialog2Component {}
