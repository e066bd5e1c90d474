import { Component } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { CommonFunctionService } from '../../engine/services/common-function.service';
import { downloadAsset, HostCall, SAMPLE_DOCUMENTS } from '../host-downloads';
import { ScreenDialogsService } from './screen-dialogs.service';

export interface HelpTab {
  label: string;
  q: string;
  a: string;
  findQ: string;
  findA: string;
}

const tab = (n: number): HelpTab => ({
  label: `common.labels.help_tab_${n}`,
  q: `common.labels.help_q${n}`,
  a: `common.labels.help_a${n}`,
  findQ: `common.labels.help_findq${n}`,
  findA: `common.labels.help_finda${n}`,
});

/** Tabs of the documents help, in order (0 "Form 16" .. 7 premium receipts). */
export const HELP_TABS: HelpTab[] = [1, 2, 3, 4, 5, 6, 7, 8].map(tab);

// Documents that help with filing, one tab each, with a sample to save.
@Component({
  selector: 'lib-HelpDialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.headers.documents_help' | screenText }}</h2>
      <button type="button" class="popup-x" id="help_close" aria-label="Close" cdkFocusInitial (click)="dialogRef.close()">×</button>
    </div>
    <div mat-dialog-content>
      <mat-tab-group [selectedIndex]="selected" (selectedIndexChange)="tabChanged($event)">
        @for (t of tabs; track t.label; let i = $index) {
          <mat-tab [label]="t.label | screenText">
            <div class="help-tab" [id]="'help_tab_' + i">
              <h3>{{ t.q | screenText }}</h3>
              <p>{{ t.a | screenText }}</p>
              <h3>{{ t.findQ | screenText }}</h3>
              <p>{{ t.findA | screenText }}</p>
              <h3>{{ 'common.labels.help_look_like' | screenText }}</h3>
              <a class="link" role="link" tabindex="0" [id]="'help_sample_' + i" (click)="downloadSample(i)" (keydown.enter)="downloadSample(i)">{{ 'common.labels.help_here' | screenText }}</a>
            </div>
          </mat-tab>
        }
      </mat-tab-group>
    </div>
  `,
})
export class HelpDialogComponent {
  readonly tabs = HELP_TABS;
  selected: number;
  /** The host gate; replaced in tests. */
  call: HostCall = (fn, ...args) => HostBridgeService.callHost(fn, ...args);

  constructor(
    public dialogRef: MatDialogRef<HelpDialogComponent>,
    private common: CommonFunctionService,
    private dialogs: ScreenDialogsService,
  ) {
    this.selected = common.getSelectedTabIndex();
  }

  tabChanged(i: number): void {
    this.selected = i;
    this.common.setSelectedTabIndex(i);
  }

  async downloadSample(i: number): Promise<void> {
    const [file, name] = SAMPLE_DOCUMENTS[i];
    const t = await downloadAsset(this.call, file, name);
    this.dialogs.toast(t.message, t.icon, t.translateOptions);
  }
}
