import { Injectable, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { MatSnackBar } from '@angular/material/snack-bar';
import { HostBridgeService, SessionVars, newSessionVars, textToBase64 } from 'orvane-shared';
import { LoaderDialogComponent } from '../components/loader-dialog/loader-dialog.component';
import { MessageToast2Component, MessageToast2Data } from '../components/message-toast2/message-toast2.component';
import {
  panAndNameFromFormJson,
  panAndNameFromPrefillJson,
  traceIdFrom,
  validateAadhar,
  validatePAN,
} from './session-record';

// The shell's session record and the operations its pages share.
@Injectable()
export class CommonFunctionService {
  private readonly dialog = inject(MatDialog);
  private readonly snackBar = inject(MatSnackBar);

  rootServiceVars: SessionVars = newSessionVars();

  static getPanAndNameFromFormJson = panAndNameFromFormJson;
  static getPanAndNameFromPrefillJson = panAndNameFromPrefillJson;

  // A fresh record; only the year survives. The old record object is left as
  // it was, since the engine may still hold it.
  initialise(): void {
    const { assessmentYear, routingAy } = this.rootServiceVars;
    this.rootServiceVars = { ...newSessionVars(), assessmentYear, routingAy };
  }

  cleardraft(key: string): Promise<void> {
    const busy = this.dialog.open(LoaderDialogComponent, { disableClose: true });
    return HostBridgeService.callHost('DeleteDraft', key).then(
      () => {
        delete HostBridgeService.drafts[key];
        delete HostBridgeService.drafts[key + '_Info'];
        busy.close();
      },
      (err) => {
        this.showToastMsg('', 'error');
        busy.close();
        throw err;
      },
    );
  }

  validatePAN(text: string): boolean {
    return validatePAN(text);
  }

  validateAadhar(text: string): boolean {
    return validateAadhar(text);
  }

  // "<PAN>_FORM_<ITRn>_<yy>-<yy+1>" for the session's form and year.
  returnDraftKey(pan: string): string {
    const ay = this.rootServiceVars.routingAy;
    return `${pan}_FORM_${this.rootServiceVars.selectedITR}_${ay}-${Number(ay) + 1}`;
  }

  saveJsonDraft(ret: any): Promise<void> {
    const itr = this.rootServiceVars.selectedITR;
    const n = /^ITR([1-7])$/.exec(itr)?.[1];
    const selection = n ? (this.rootServiceVars as any)[`selectedSchedulesDataITR${n}`] ?? [] : [];
    const [pan] = panAndNameFromFormJson(itr, ret);
    const key = this.returnDraftKey(pan);
    const value = textToBase64(JSON.stringify(ret));
    const info = textToBase64(JSON.stringify({ time: new Date().toDateString(), scheduleSelection: selection }));
    return this.store(key, value, info);
  }

  savePrefillDraft(text: string, year: string): Promise<void> {
    const doc = JSON.parse(text);
    const pan = doc?.personalInfo?.pan ?? '';
    const key = `${pan}_PREFILL_${String(year).slice(-2)}`;
    const value = textToBase64(JSON.stringify(doc));
    const info = textToBase64(JSON.stringify({ time: new Date().toISOString() }));
    return this.store(key, value, info);
  }

  // The page's map first, so the new draft shows at once; the host's answer is not read.
  private store(key: string, value: string, info: string): Promise<void> {
    HostBridgeService.drafts[key] = value;
    HostBridgeService.drafts[key + '_Info'] = info;
    return HostBridgeService.callHost('SaveDraft', key, value, info).then(
      () => undefined,
      (err) => console.error('SaveDraft failed', err),
    );
  }

  showToastMsg(key: string, icon?: string): void {
    const message = !key || key.length < 3 ? 'messages.server_error' : key;
    const data: MessageToast2Data = { message, icon: icon || 'warning' };
    this.snackBar.openFromComponent(MessageToast2Component, {
      data,
      duration: 5000,
      horizontalPosition: 'right',
      verticalPosition: 'bottom',
    });
  }

  generateTraceId(): string {
    const words = crypto.getRandomValues(new Uint32Array(2));
    return traceIdFrom(words[0], words[1]);
  }
}
