import { Injectable, inject } from '@angular/core';
import { HostApp } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { DscVerificationData, EVerificationData, VerificationResultParams } from './logic/handover';
import { maskData } from './logic/mask';
import { HOST_REJECTED, HostCallError, readHostAnswer } from './logic/replies';
import {
  CallContext,
  HostRequest,
  PortalOperation,
  SigningLeg,
  getPayloadforAuth,
  portalRequest,
  signingRequest,
} from './logic/requests';
import { ORVANE_VERIFY_ENV, ORVANE_VERIFY_USE_HOST_CALLER } from './orvane-verify.tokens';

// Kept in the window's session too, so a reload inside the wizard keeps its
// return; it holds contact data and the acknowledgement number, never a secret.
const HAND_OVER_KEY = 'orvaneVerify.handOver';

// The wizard's state across its pages, and its calls to the portal and the
// local signing service through the host.
@Injectable({ providedIn: 'root' })
export class OrvaneVerifyService {
  private readonly env = inject(ORVANE_VERIFY_ENV, { optional: true }) ?? {};
  private readonly useHostCaller = inject(ORVANE_VERIFY_USE_HOST_CALLER, { optional: true }) ?? true;
  private readonly util = inject(OrvaneUtilService);
  private eVerificationData: EVerificationData = {};
  private dscVerificationData: DscVerificationData | null = null;
  private lastResult: VerificationResultParams | null = null;

  setEVerificationData(record: EVerificationData): void {
    this.eVerificationData = { ...(record ?? {}) };
    try {
      if (Object.keys(this.eVerificationData).length) sessionStorage.setItem(HAND_OVER_KEY, JSON.stringify(this.eVerificationData));
      else sessionStorage.removeItem(HAND_OVER_KEY);
    } catch {
      // no session storage: the copy in memory serves
    }
  }

  getEVerificationData(): EVerificationData {
    if (!Object.keys(this.eVerificationData).length) {
      try {
        const kept = sessionStorage.getItem(HAND_OVER_KEY);
        if (kept) this.eVerificationData = JSON.parse(kept);
      } catch {
        // unreadable: start empty
      }
    }
    return this.eVerificationData;
  }

  setDscVerificationData(record: DscVerificationData | null): void {
    this.dscVerificationData = record;
  }
  getDscVerificationData(): DscVerificationData | null {
    return this.dscVerificationData;
  }

  // The parameters of the last successful verification, for a page that
  // cannot read them from its route.
  setVerificationResult(r: VerificationResultParams | null): void {
    this.lastResult = r;
  }
  getVerificationResult(): VerificationResultParams | null {
    return this.lastResult;
  }

  preLoginCheck(): 'N' | 'Y' {
    return this.util.getLoggedIn() ? 'N' : 'Y';
  }

  getPayloadforAuth(payload: Record<string, unknown>): Record<string, unknown> {
    return getPayloadforAuth(payload, this.util.getUserDetails(), this.util.getLoggedInuserDetails());
  }

  maskData(value: string, kind: string): string {
    return maskData(value, kind);
  }

  // The portal's own site, for the pages of the profile this program does not have.
  get portalSite(): string {
    return String(this.env['foPortal'] ?? '');
  }
  get dscHelpPage(): string {
    return String(this.env['dscHelp'] ?? '');
  }
  get signingUtilityPage(): string {
    return String(this.env['signingUtility'] ?? '');
  }

  get signingServiceBase(): string {
    return String(this.env['signingService'] ?? '');
  }

  // pan: the PAN of the return, sent as panNumber on calls made without the login.
  callContext(pan?: string): CallContext {
    return {
      base: String(this.env['verificationApi'] ?? ''),
      loggedIn: this.util.getLoggedIn(),
      loggedInPan: pan ?? String(this.getEVerificationData().loggedInPan ?? ''),
      profile: this.util.getUserDetails() ?? {},
      loginReply: this.util.getLoggedInuserDetails() ?? {},
    };
  }

  // The host's HandleEAPI, bound on the page; the reply parsed as JSON.
  async hostAPIhandler(url: string, payload: unknown, withCredentials: 'true' | 'false'): Promise<any> {
    if (!this.useHostCaller) throw new HostCallError(HOST_REJECTED);
    let answer: unknown;
    try {
      answer = await HostApp.HandleEAPI(url, JSON.stringify(payload), withCredentials);
    } catch {
      throw new HostCallError(HOST_REJECTED);
    }
    return readHostAnswer(answer);
  }

  private send(r: HostRequest): Promise<any> {
    return this.hostAPIhandler(r.url, r.body, r.credentials);
  }

  portal(op: PortalOperation, body: Record<string, unknown>, pan?: string): Promise<any> {
    return this.send(portalRequest(op, body, this.callContext(pan)));
  }

  signing(leg: SigningLeg, portalReply: unknown): Promise<any> {
    return this.send(signingRequest(this.signingServiceBase, leg, portalReply));
  }

  openExternal(url: string): Promise<string> {
    return HostApp.OpenExternalURL(url);
  }
}
