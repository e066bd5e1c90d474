import { Component, Input } from '@angular/core';

let nextTipId = 0;

// An "i" beside a question: its note shows on hover or keyboard focus, and a
// screen reader reads it as the button's description.
@Component({
  selector: 'lib-info-tip',
  standalone: false,
  template: `
    <span class="info-tip">
      <button type="button" class="info-tip-button" [attr.aria-label]="'common.labels.information' | translate" [attr.aria-describedby]="tipId">i</button>
      <span class="info-tip-text" role="tooltip" [id]="tipId">{{ key | translate }}</span>
    </span>
  `,
  styles: [
    `
      .info-tip { position: relative; display: inline-block; margin-left: 0.35rem; vertical-align: middle; }
      .info-tip-button {
        width: 1.25rem; height: 1.25rem; border-radius: 50%; border: 1px solid var(--link-color, #0b57d0);
        background: transparent; color: var(--link-color, #0b57d0); font: italic 600 0.8rem/1 serif; padding: 0; cursor: help;
      }
      .info-tip-text {
        display: none; position: absolute; z-index: 20; left: 0; top: 1.6rem; width: max-content; max-width: 22rem;
        padding: 0.5rem 0.75rem; border-radius: 4px; background: #333; color: #fff; font-size: 0.85rem; font-style: normal; white-space: normal;
      }
      .info-tip:hover .info-tip-text, .info-tip-button:focus + .info-tip-text { display: block; }
    `,
  ],
})
export class InfoTipComponent {
  /** Translation key of the note. */
  @Input({ required: true }) key = '';
  readonly tipId = `info-tip-${++nextTipId}`;
}
