// The engine's side of the portal calls around a finished return: the facts
// of the return, its sealed text, the message table and the relay calls.

import { Injectable, InjectionToken, inject } from '@angular/core';
import { HttpBackend, HttpClient } from '@angular/common/http';
import { firstValueFrom } from 'rxjs';
import { OrvaneUtilService } from '../root/util.service';
import { HostBridgeService } from '../bridge/host-bridge.service';
import { utf8ToBase64 } from '../bridge/text-base64';
import { JSONService } from '../engine/services/json.service';
import { getCapacity, getPan, getReturnFileSec, getVerificationPan } from '../engine/common-functions';
import { RootService } from '../root/root.service';
import { OrvaneLiveService } from '../root/orvane-live.service';
import { OrvaneSharedService } from '../root/orvane-shared.service';
import { PortalMessages, validationsOf } from './portal-messages';
import { filingTypeOf, ReturnFacts, submissionPayload } from './payloads';
import { exportFileName } from '../flow/export-name';
import { parseReply, PORTAL_UNREADABLE, PortalReply, relayFailureMessage } from './portal-reply';
import { SERVER_ERROR_KEY } from '../screens/dialogs';
import { SubmissionMemory } from './submission-memory';
import { EVerificationData } from './verify-options';

export const PORTAL_MESSAGES_URL = './assets/i18n/en.json';

/** Who takes the hand-over record of e-verify now (the e-verification library's service). */
export interface EVerificationReceiver {
  setEVerificationData(data: EVerificationData): void;
}
export const E_VERIFICATION_RECEIVER = new InjectionToken<EVerificationReceiver>('E_VERIFICATION_RECEIVER');

@Injectable({ providedIn: 'root' })
export class PortalFilingService {
  private readonly root = inject(RootService);
  private readonly live = inject(OrvaneLiveService);
  private readonly shared = inject(OrvaneSharedService);
  private readonly util = inject(OrvaneUtilService);
  private readonly http = new HttpClient(inject(HttpBackend));
  private table: PortalMessages | undefined;

  private readonly receiver = inject(E_VERIFICATION_RECEIVER, { optional: true });

  readonly submissions = new SubmissionMemory();
  /** The last hand-over record for the e-verification wizard. */
  eVerificationData: EVerificationData | undefined;

  handOver(data: EVerificationData): void {
    this.eVerificationData = data;
    this.receiver?.setEVerificationData(data);
  }

  get routingAy(): string {
    return String(this.root.routingAy || '26');
  }

  get formId(): string {
    return String(this.root.selectedITR ?? '');
  }

  read = (id: string): unknown => JSONService.engine.record.getJsonDataByKey(id);

  facts(): ReturnFacts {
    const formId = this.formId;
    return {
      formId,
      pan: String(this.root.panInput ?? ''),
      assessmentYear: String(this.root.assessmentYear ?? ''),
      sectionCode: getReturnFileSec(formId, this.read),
      capacity: getCapacity(this.read),
      verifierPan: getVerificationPan(this.read),
      // Only a form with this field sends it; "N" otherwise.
      flag44ab: JSONService.engine.fields.has('PartA_GEN2.LiableSec44ABflg') ? this.read('PartA_GEN2.LiableSec44ABflg') : '',
    };
  }

  get environment(): any {
    return this.shared.getEnvironment() ?? {};
  }

  get profile(): Record<string, any> | undefined {
    return this.util.getFoReturnsData();
  }

  get loginReply(): Record<string, any> | undefined {
    return this.util.getLoggedInuserDetails();
  }

  /** Fills the creation and form blocks of the return (before any sealed text). */
  prepare(): void {
    this.selectForm();
    JSONService.engine.modifyInternalJSON();
  }

  /** The sealed return text; throws when the record holds no return of the form. */
  sealedReturn(): string {
    this.selectForm();
    return JSONService.engine.sealedReturnText();
  }

  // Without a form of the session the record is left alone: selecting another form would empty it.
  private selectForm(): void {
    if (!/^ITR[1-4]$/.test(this.formId)) throw new Error('no return form in this session');
    this.syncDigest();
    JSONService.engine.selectForm(this.formId);
  }

  private syncDigest(): void {
    const s = JSONService.engine.settings;
    if (this.root.assessmentYear) s.assessmentYear = String(this.root.assessmentYear);
    if (this.root.routingAy) s.routingAy = String(this.root.routingAy);
    s.digest = { key: RootService.key, iteration: RootService.iteration };
  }

  /** The portal's message table; undefined when the file cannot be had. */
  async messages(): Promise<PortalMessages | undefined> {
    if (this.table) return this.table;
    try {
      const file = await firstValueFrom(this.http.get(PORTAL_MESSAGES_URL));
      this.table = validationsOf(file);
    } catch {
      this.table = undefined;
    }
    return this.table;
  }

  /** What the last failed `sendReturn` met, as the key of the message that says so. */
  lastFailure = SERVER_ERROR_KEY;

  /** A JSON relay call; a rejected host call counts as "error". */
  async api(operation: string, body: unknown): Promise<string> {
    try {
      const r = await HostBridgeService.callHost<string>('HandleAPI', this.live.environment, operation, JSON.stringify(body), 'true');
      return typeof r === 'string' ? r : 'error';
    } catch {
      return 'error';
    }
  }

  /**
   * Seals the return and sends it with "ValidateReturn" (no number) or
   * "SubmitReturn" (the validation's number); the parsed reply, or undefined
   * when the return cannot be sealed, the call fails or the reply is no JSON.
   */
  async sendReturn(operation: 'ValidateReturn' | 'SubmitReturn', ackNum?: string): Promise<PortalReply | undefined> {
    this.lastFailure = SERVER_ERROR_KEY;
    const facts = this.facts();
    let formData: string;
    try {
      formData = this.sealedReturn();
    } catch {
      return undefined;
    }
    this.root.filingTypeCd = filingTypeOf(facts.sectionCode);
    const reply = await this.api(operation, submissionPayload(facts, formData, ackNum));
    if (reply === 'error') {
      this.lastFailure = relayFailureMessage(await HostBridgeService.callHost<string>('RelayFailure').catch(() => ''));
      return undefined;
    }
    const parsed = parseReply(reply);
    if (!parsed) this.lastFailure = PORTAL_UNREADABLE;
    return parsed;
  }

  /** A document relay call: the written path or an "err:" text. */
  async document(operation: 'AckPDF' | 'VerificationPDF', body: unknown): Promise<string> {
    try {
      const r = await HostBridgeService.callHost<string>('HandleDAPI', this.live.environment, operation, JSON.stringify(body), 'true');
      return typeof r === 'string' ? r : 'err:Internal Server Error';
    } catch {
      return 'err:Internal Server Error';
    }
  }

  /** Writes the sealed return into Downloads; the written path or an "err:" text. */
  async downloadJson(): Promise<string> {
    let text: string;
    try {
      text = this.sealedReturn();
    } catch (e) {
      return 'err:' + (e instanceof Error ? e.message : String(e));
    }
    const f = this.facts();
    const pan = String(getPan(f.formId, this.read) ?? '') || f.pan;
    try {
      return await HostBridgeService.callHost<string>('DownloadFile', utf8ToBase64(text), exportFileName(pan, f.assessmentYear, new Date()));
    } catch {
      return 'err:Internal Server Error';
    }
  }

  async openExternal(url: string): Promise<string> {
    try {
      return await HostBridgeService.callHost<string>('OpenExternalURL', url);
    } catch {
      return 'err: Failed to open URL';
    }
  }
}
