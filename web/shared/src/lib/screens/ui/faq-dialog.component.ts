import { Component, Inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';

/** Question, answer and the answer's continuations of each FAQ. */
export const FAQ_KEYS: Record<string, { q: string; a: string; more: string[] }> = {
  faq1: { q: 'common.labels.faq_ques_1', a: 'common.labels.faq_ans_1', more: [] },
  faq2: { q: 'common.labels.faq_ques_2', a: 'common.labels.faq_ans_2', more: [] },
  faq3: {
    q: 'common.labels.faq_ques_3',
    a: 'common.labels.faq_ans_3',
    more: [
      'common.labels.faq_ans_3.1',
      'common.labels.faq_ans_3.2',
      'common.labels.faq_ans_3.3',
      'common.labels.faq_ans_3.4',
      'common.labels.faq_ans_3.5',
      'common.labels.faq_ans_3.6',
    ],
  },
};

// One question of the start page's FAQ: data "faq1", "faq2" or "faq3".
@Component({
  selector: 'lib-FaqDialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.headers.faq' | screenText }}</h2>
      <button type="button" class="popup-x" id="faq_close" aria-label="Close" cdkFocusInitial (click)="dialogRef.close()">×</button>
    </div>
    <div mat-dialog-content>
      <p class="faq-question">{{ faq.q | screenText }}</p>
      <p class="faq-answer">{{ faq.a | screenText }}</p>
      @if (faq.more.length) {
        <ul>
          @for (k of faq.more; track k) {
            <li>{{ k | screenText }}</li>
          }
        </ul>
      }
    </div>
  `,
})
export class FaqDialogComponent {
  readonly faq: { q: string; a: string; more: string[] };

  constructor(
    public dialogRef: MatDialogRef<FaqDialogComponent>,
    @Inject(MAT_DIALOG_DATA) data: string,
  ) {
    this.faq = FAQ_KEYS[String(data)] ?? FAQ_KEYS['faq1'];
  }
}
