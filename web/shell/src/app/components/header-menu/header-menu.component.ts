import { Component, ElementRef, afterNextRender, input, viewChild } from '@angular/core';
import { MatMenuModule, MatMenuTrigger } from '@angular/material/menu';
import { TranslatePipe } from '@ngx-translate/core';

export interface HeaderMenuItem {
  /** Translation key of the item's text. */
  key: string;
  select?: () => void;
}

// One of the header's menus. The header shows a plain button in its place until
// that button is first pressed, so Material's menu and overlay are not part of
// the first page; that press opens the menu at once.
@Component({
  selector: 'app-header-menu',
  imports: [MatMenuModule, TranslatePipe],
  template: `<button type="button" class="menu-trigger" [id]="triggerId()" [matMenuTriggerFor]="menu" #button>{{ labelKey() | translate }}</button>
    <mat-menu #menu="matMenu">
      @for (item of items(); track item.key) {
        <button mat-menu-item (click)="item.select?.()">{{ item.key | translate }}</button>
      }
    </mat-menu>`,
  styles: [`.menu-trigger { color: var(--link-color); font-size: var(--body2-fontSize); }`],
})
export class HeaderMenuComponent {
  readonly triggerId = input.required<string>();
  readonly labelKey = input.required<string>();
  readonly items = input.required<HeaderMenuItem[]>();
  private readonly trigger = viewChild.required(MatMenuTrigger);
  private readonly button = viewChild.required<ElementRef<HTMLButtonElement>>('button');

  constructor() {
    // Once drawn, so that opening does not change what was just checked.
    afterNextRender(() => {
      this.button().nativeElement.focus();
      this.trigger().openMenu();
    });
  }
}
