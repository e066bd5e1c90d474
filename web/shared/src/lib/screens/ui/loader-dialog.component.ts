import { Component } from '@angular/core';

// The small spinner shown behind slow steps; whoever opened it closes it.
@Component({
  selector: 'lib-loader-dialog',
  standalone: false,
  template: `
    <div class="loader-box" role="status">
      <mat-spinner [diameter]="20" [strokeWidth]="3"></mat-spinner>
      <span>{{ 'common.labels.loading' | screenText }}</span>
    </div>
  `,
})
export class LoaderDialogComponent {}
