import { Component, ElementRef, EventEmitter, Input, Output, QueryList, ViewChildren } from '@angular/core';

// Six one-digit boxes; digits only, hidden until the eye shows them.
@Component({
  selector: 'lib-otp-boxes',
  standalone: false,
  template: `<div class="otp-boxes d-flex align-items-center gap-1" [id]="boxId">
    @for (i of slots; track i) {
      <input #box class="form-control otp-box text-center" [type]="shown ? 'text' : 'password'" inputmode="numeric"
        maxlength="1" autocomplete="off" [disabled]="disabled" [value]="digits[i] || ''" [attr.aria-label]="'digit ' + (i + 1)"
        (input)="typed(i, $event)" (keydown.backspace)="back(i, $event)" />
    }
    <button type="button" class="btn btn-link otp-eye" [disabled]="disabled" (click)="shown = !shown"
      [attr.aria-label]="shown ? 'hide' : 'show'"><span class="material-icons" aria-hidden="true">{{ shown ? 'visibility_off' : 'visibility' }}</span></button>
  </div>`,
  styles: [`.otp-box { width: 2.5rem; }`],
})
export class OtpBoxesComponent {
  @Input() boxId = 'otp';
  @Input() disabled = false;
  @Input() set value(v: string) {
    this.digits = (v ?? '').replace(/\D/g, '').slice(0, 6).split('');
  }
  @Output() valueChange = new EventEmitter<string>();
  @ViewChildren('box') boxes!: QueryList<ElementRef<HTMLInputElement>>;
  readonly slots = [0, 1, 2, 3, 4, 5];
  digits: string[] = [];
  shown = false;

  typed(i: number, e: Event): void {
    const input = e.target as HTMLInputElement;
    const d = input.value.replace(/\D/g, '').slice(-1);
    input.value = d;
    const next = [...this.digits];
    while (next.length < i) next.push('');
    next[i] = d;
    this.digits = next;
    this.valueChange.emit(this.digits.join(''));
    if (d && i < 5) this.boxes.get(i + 1)?.nativeElement.focus();
  }

  back(i: number, e: Event): void {
    if (!(e.target as HTMLInputElement).value && i > 0) this.boxes.get(i - 1)?.nativeElement.focus();
  }
}
