import { Injectable, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { NavigationEnd, Router } from '@angular/router';
import { HostApp, RootService } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { LoaderDialog2Component } from 'orvane-shared/lib/screens/ui/loader-dialog2.component';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import {
  PasswordOutcome,
  Reply,
  otpAccepted,
  otpChannelRequest,
  otpRequest,
  parseReply,
  passwordOutcome,
  passwordRequest,
  userIdOutcome,
  userIdRequest,
  withoutSecrets,
} from 'orvane-shared/lib/portal/login-requests';

/** The portal did not answer: the program is offline or the portal cannot be reached. */
export const PORTAL_UNREACHABLE = 'common.errors.portal_unreachable';

export type PasswordResult = PasswordOutcome | 'error' | 'exhausted' | 'unsendable';

/** The routes of the login's pages; leaving them by any road ends the login's hold on the echo. */
export const LOGIN_ROUTES = ['fo-login-userId', 'fo-login-password', 'fo-select-mode-for-otp', 'fo-login-otp'];

const onLoginPage = (url: string) => LOGIN_ROUTES.some((r) => url.split(/[?#]/)[0].endsWith('/' + r));

// The portal login's exchanges through the host. The kept reply
// (`loginApiResp`) never holds the password echo: that lives here only while
// the login's pages are open, for every OTP-channel request of the login (Cancel
// on the OTP page and Resend OTP send it again), and goes with the OTP request.
@Injectable({ providedIn: 'root' })
export class PortalLoginService {
  private readonly dialog = inject(MatDialog);
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);
  private readonly util = inject(OrvaneUtilService);

  private echoedPass: unknown = undefined;

  constructor() {
    this.router.events?.subscribe((e) => {
      if (e instanceof NavigationEnd && !onLoginPage(e.urlAfterRedirects || e.url)) this.dropEchoedPass();
    });
  }

  get vars() {
    return this.common.rootServiceVars;
  }

  get lastReply(): Reply {
    return this.vars.loginApiResp;
  }

  hasEchoedPass(): boolean {
    return this.echoedPass !== undefined;
  }

  dropEchoedPass(): void {
    this.echoedPass = undefined;
  }

  private keep(reply: Reply, holdPass: boolean): void {
    if (holdPass && 'pass' in reply) this.echoedPass = reply['pass'];
    this.vars.loginApiResp = withoutSecrets(reply);
  }

  // One "Login" exchange behind the busy dialog. The host answers "error" (or its
  // call fails) when no reply came: the program is offline or the portal cannot be reached.
  private async exchange(body: Reply): Promise<Reply | typeof PORTAL_UNREACHABLE | undefined> {
    const busy = this.dialog.open(LoaderDialog2Component, { disableClose: true });
    let text: unknown;
    try {
      text = await HostApp.HandleAPI('prod', 'Login', JSON.stringify(body), 'true');
    } catch {
      text = 'error';
    }
    busy.close();
    if (text === 'error') return PORTAL_UNREACHABLE;
    return parseReply(text);
  }

  // An exchange whose failure is told by a toast; undefined then.
  private async send(body: Reply): Promise<Reply | undefined> {
    const reply = await this.exchange(body);
    if (reply === PORTAL_UNREACHABLE) this.common.showToastMsg(PORTAL_UNREACHABLE, 'error');
    else if (!reply) this.common.showToastMsg('', 'error');
    return typeof reply === 'object' ? reply : undefined;
  }

  /**
   * '' when the password page may open, else the error line (`PORTAL_UNREACHABLE` when no reply
   * came, for the page to offer what works without the portal); undefined after a toast.
   */
  async submitUserId(userId: string): Promise<string | undefined> {
    const reply = await this.exchange(userIdRequest(userId));
    if (reply === PORTAL_UNREACHABLE) return PORTAL_UNREACHABLE;
    if (!reply) {
      this.common.showToastMsg('', 'error');
      return undefined;
    }
    const error = userIdOutcome(reply, this.vars.panInput);
    if (!error) this.keep(reply, false);
    return error;
  }

  async submitPassword(password: string): Promise<PasswordResult> {
    // No request once the attempts are used up.
    if (this.vars.loginAttempts <= 0) return 'exhausted';
    const body = passwordRequest(this.lastReply, password);
    if (!body) return 'unsendable';
    const reply = await this.send(body);
    if (!reply) return 'error';
    this.keep(reply, true);
    const outcome = passwordOutcome(reply);
    if (outcome === 'wrong') {
      this.vars.loginAttempts -= 1;
      if (this.vars.loginAttempts <= 0) {
        this.vars.panInput = '';
        return 'exhausted';
      }
    }
    if (outcome === 'complete') await this.complete(reply);
    return outcome;
  }

  /** Login Here of the dual-login dialog: false when the exchange failed. */
  async continueDualLogin(password: string): Promise<boolean> {
    const body = passwordRequest(this.lastReply, password, true);
    if (!body) return false;
    const reply = await this.send(body);
    if (!reply) return false;
    this.keep(reply, true);
    await this.complete(reply);
    return true;
  }

  /**
   * The OTP-channel request (also Resend OTP). A reply that refuses it keeps
   * the last good reply, whose `reqId` the next request needs; the page stays.
   */
  async chooseOtpChannel(): Promise<boolean> {
    const reply = await this.send(otpChannelRequest(this.lastReply, this.echoedPass ?? null));
    if (!reply) return false;
    if (!otpAccepted(reply)) {
      this.common.showToastMsg('', 'error');
      return false;
    }
    this.keep(reply, false);
    return true;
  }

  /** true when the login completed; false keeps the OTP page (and the last good reply) for another try. */
  async submitOtp(otp: string): Promise<boolean | undefined> {
    const body = otpRequest(this.lastReply, otp);
    // The echo goes no further than the OTP request of the login.
    this.dropEchoedPass();
    const reply = await this.send(body);
    if (!reply) return undefined;
    if (!otpAccepted(reply)) return false;
    this.keep(reply, false);
    await this.complete(reply);
    return true;
  }

  private async complete(reply: Reply): Promise<void> {
    this.dropEchoedPass();
    this.util.setLoggedInuserDetails(withoutSecrets(reply));
    this.util.setLoggedIn(true);
    void this.common.saveEntity();
    if (RootService.preValidationLogin) {
      this.vars.authenticated = true;
      await this.router.navigate(['foreturns-ay' + this.vars.routingAy, 'fo-orvane-shared', 'fo-upload-level-validation']);
      return;
    }
    await this.common.DownloadPrefill();
  }

  navigate(page: string): Promise<boolean> {
    return this.router.navigate(['foreturns-ay' + this.vars.routingAy, page]);
  }
}
