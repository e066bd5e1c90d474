// The session record and the operations the shell's pages and the engine's
// flow pages share: drafts (the working return, an imported return, a
// pre-fill document), the return document and its digest, the profile and
// pre-fill downloads after a login, toasts and the number checks.

import { Injectable, inject } from '@angular/core';
import { Router } from '@angular/router';
import { JSONService } from './json.service';
import { ENGINE_HOST, ENGINE_ROOT } from './engine-tokens';
import { generateDigest } from '../seal';
import { buildReturnDraft } from '../drafts';
import { keptValuesOf } from '../kept-values';
import { writeDraft } from '../../bridge/draft-writer';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import * as HostApp from '../../bridge/host/App';
import { textToBase64 } from '../../bridge/text-base64';
import { JsonObject } from '../record';
import { getSubmittedByEnum, validatePAN } from '../capacity';
import type { ToastData, ToastIcon } from '../../screens/dialogs';
import { PageOverlays } from '../../root/page-overlays.service';
import { newSessionVars, SessionVars } from '../../root/session-vars';
import { panAndNameFromFormJson, panAndNameFromPrefillJson, traceIdFrom, validateAadhar } from '../../root/session-record';
import { OrvaneUtilService } from '../../root/util.service';
import { foReturnsData, parseReply, prefillRequest, profileRequest } from '../../portal/login-requests';
import { relayFailureMessage } from '../../portal/portal-reply';

/** The portal answered, but with no pre-filled data for the PAN and year. */
export const PREFILL_NONE = 'common.errors.prefill_none';

/** How a pre-fill document came in. */
export type PrefillEvent = 'downloaded' | 'imported';

@Injectable({ providedIn: 'root' })
export class CommonFunctionService {
  /** Tab the documents help opens on; set by whoever opens it. */
  static selectedTabIndex = 0;

  static getPanAndNameFromFormJson = panAndNameFromFormJson;
  static getPanAndNameFromPrefillJson = panAndNameFromPrefillJson;

  private readonly root = inject(ENGINE_ROOT, { optional: true });
  private readonly host = inject(ENGINE_HOST, { optional: true });
  private readonly overlays = inject(PageOverlays);
  private readonly router = inject(Router, { optional: true });
  private readonly util = inject(OrvaneUtilService, { optional: true });

  rootServiceVars: SessionVars = newSessionVars();

  getSelectedTabIndex(): number {
    return CommonFunctionService.selectedTabIndex;
  }

  setSelectedTabIndex(i: number): void {
    CommonFunctionService.selectedTabIndex = i;
  }

  generateDigest(text: string): string {
    return generateDigest(text, { key: this.root?.key ?? '', iteration: this.root?.iteration ?? 0 });
  }

  /** The sealed text of the prepared return (export, validation, submission). */
  sealedReturn(): string {
    return JSONService.engine.sealedReturnText();
  }

  /** Writes the working return's draft; false when the host did not keep it (the page's copy is updated either way). */
  saveWorkingDraft(doc: JsonObject): Promise<boolean> {
    const formId = JSONService.engine.formId;
    const n = formId.replace(/^ITR/, '');
    const catalogue = this.root?.[`selectedSchedulesDataITR${Number(n)}`] ?? [];
    const d = buildReturnDraft(doc, formId, this.root?.routingAy ?? '26', catalogue, new Date(), 'saved', keptValuesOf(JSONService.engine.globalVariables, (id) => JSONService.engine.record.getRawDataByKey(id)));
    const host = this.host;
    if (!host) return Promise.resolve(false);
    const replace = host.ReplaceDraft ? (o: string, k: string, v: string, i: string) => host.ReplaceDraft!(o, k, v, i) : undefined;
    return writeDraft(d, host.drafts, (k, v, i) => host.SaveDraft(k, v, i), replace);
  }

  getSubmittedByEnum = getSubmittedByEnum;
  validatePAN = validatePAN;

  validateAadhar(text: string): boolean {
    return validateAadhar(text);
  }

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

  // "<PAN>_FORM_<ITRn>_<yy>-<yy+1>" for the session's form and year.
  returnDraftKey(pan: string): string {
    const ay = this.rootServiceVars.routingAy;
    return `${pan.toUpperCase()}_FORM_${this.rootServiceVars.selectedITR}_${ay}-${Number(ay) + 1}`;
  }

  /** Keeps an imported return file as the session's return draft. */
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
    const pan = doc?.personalInfo?.pan;
    const key = `${typeof pan === 'string' ? pan.toUpperCase() : ''}_PREFILL_${String(year).slice(-2)}`;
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
    const data: ToastData = { message, icon: (icon || 'warning') as ToastIcon };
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
      // The page stays where it was; the filer is told why nothing came.
      const why = text === 'error' ? relayFailureMessage(await HostApp.RelayFailure().catch(() => '')) : PREFILL_NONE;
      this.showToastMsg(why, 'error');
      return;
    }
    vars.authenticated = true;
    vars.importedPrefillStr = content;
    // The session has the data either way; the user is told when it is not kept for later.
    if (!(await this.savePrefillDraft(content, vars.assessmentYear, 'downloaded'))) this.showToastMsg('common.errors.prefill_not_saved', 'error');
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
