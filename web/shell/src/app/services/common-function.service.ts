import { Injectable, inject } from '@angular/core';
import { Router } from '@angular/router';
import { HostApp, HostBridgeService, SessionVars, newSessionVars, textToBase64, writeDraft } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import type { MessageToast2Data } from '../components/message-toast2/message-toast2.component';
import { ShellOverlays } from './shell-overlays.service';
import {
  panAndNameFromFormJson,
  panAndNameFromPrefillJson,
  traceIdFrom,
  validateAadhar,
  validatePAN,
} from './session-record';
import { foReturnsData, parseReply, prefillRequest, profileRequest } from '../pages/login/login-requests';

/** How a pre-fill document came in. */
export type PrefillEvent = 'downloaded' | 'imported';

// The shell's session record and the operations its pages share.
@Injectable()
export class CommonFunctionService {
  private readonly overlays = inject(ShellOverlays);
  private readonly router = inject(Router, { optional: true });
  private readonly util = inject(OrvaneUtilService, { optional: true });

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
    const busy = this.overlays.busy();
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

  saveJsonDraft(ret: any): Promise<boolean> {
    const itr = this.rootServiceVars.selectedITR;
    const n = /^ITR([1-7])$/.exec(itr)?.[1];
    const selection = n ? (this.rootServiceVars as any)[`selectedSchedulesDataITR${n}`] ?? [] : [];
    const [pan] = panAndNameFromFormJson(itr, ret);
    const key = this.returnDraftKey(pan);
    const value = textToBase64(JSON.stringify(ret));
    // Written by the import of a return file: the home page says "Last Import" for it.
    const info = textToBase64(JSON.stringify({ time: new Date().toDateString(), scheduleSelection: selection, event: 'imported' }));
    return this.store(key, value, info);
  }

  /** `event`: how the document came in, for the home page's card ("Last Download" or "Last Import"). */
  savePrefillDraft(text: string, year: string, event: PrefillEvent = 'imported'): Promise<boolean> {
    const doc = JSON.parse(text);
    const pan = doc?.personalInfo?.pan ?? '';
    const key = `${pan}_PREFILL_${String(year).slice(-2)}`;
    const value = textToBase64(JSON.stringify(doc));
    const info = textToBase64(JSON.stringify({ time: new Date().toISOString(), event }));
    return this.store(key, value, info);
  }

  // Through the page's one draft road: the page's map first, so the new draft shows at once.
  private store(key: string, value: string, info: string): Promise<boolean> {
    return writeDraft({ key, value, info });
  }


  showToastMsg(key: string, icon?: string): void {
    const message = !key || key.length < 3 ? 'messages.server_error' : key;
    const data: MessageToast2Data = { message, icon: icon || 'warning' };
    void this.overlays.toast(data);
  }

  generateTraceId(): string {
    const words = crypto.getRandomValues(new Uint32Array(2));
    return traceIdFrom(words[0], words[1]);
  }

  // The profile after a login; the caller does not wait for it.
  async saveEntity(): Promise<void> {
    const vars = this.rootServiceVars;
    let text: unknown;
    try {
      text = await HostApp.HandleAPI('prod', 'SaveEntity', JSON.stringify(profileRequest(vars.panInput)), 'true');
    } catch {
      text = 'error';
    }
    const profile = parseReply(text);
    if (!profile || !this.util) {
      this.showToastMsg('', 'error');
      return;
    }
    this.util.userDetails = profile;
    this.util.setUserDetails(`${profile['firstName']} ${profile['lastName']}`, profile['roleDesc']);
    this.util.setLoggedIn(true);
    this.util.setFoReturnsData(foReturnsData(profile, this.util.getLoggedInuserDetails(), vars.assessmentYear));
  }

  // The pre-filled data of the logged-in PAN, kept as its draft and shown.
  async DownloadPrefill(): Promise<void> {
    const vars = this.rootServiceVars;
    const busy = this.overlays.busy();
    let text: string;
    try {
      const body = prefillRequest(vars.assessmentYear, vars.panInput, this.generateTraceId());
      text = await HostApp.HandleAPI('prod', 'GetPrefill', JSON.stringify(body), 'true');
    } catch {
      busy.close();
      this.showToastMsg('', 'error');
      return;
    }
    const content = prefillContent(parseReply(text));
    if (content === undefined) {
      busy.close();
      return;
    }
    vars.authenticated = true;
    vars.importedPrefillStr = content;
    await this.savePrefillDraft(content, vars.assessmentYear, 'downloaded');
    await this.router?.navigate(['foreturns-ay' + vars.routingAy, 'fo-prefilled-data-display']);
    busy.close();
  }
}

// The document text of a pre-fill reply; undefined when there is none, or it
// is not a JSON object (it would be kept as a draft that cannot be read back).
export function prefillContent(reply: Record<string, any> | undefined): string | undefined {
  const c = reply?.['content'];
  if (c === undefined || c === null) return undefined;
  const text = typeof c === 'string' ? c : JSON.stringify(c);
  try {
    const doc = JSON.parse(text);
    return doc && typeof doc === 'object' && !Array.isArray(doc) ? text : undefined;
  } catch {
    return undefined;
  }
}
