import { Injectable, inject } from '@angular/core';
import { HttpClient } from '@angular/common/http';
import { Subject, firstValueFrom } from 'rxjs';
import { Idle } from '@ng-idle/core';

// User state shared by the shell, the engine, the forms and the verification
// library that is not part of a return.
@Injectable({ providedIn: 'root' })
export class OrvaneUtilService {
  // Static so every injector (root, lazy modules, isolated translators) sees one value.
  static themeControl = false;
  static translationLang = 'en';
  static readonly detectLanguage = new Subject<string>();

  get themeControl(): boolean {
    return OrvaneUtilService.themeControl;
  }
  set themeControl(v: boolean) {
    OrvaneUtilService.themeControl = v;
  }
  get translationLang(): string {
    return OrvaneUtilService.translationLang;
  }
  set translationLang(v: string) {
    OrvaneUtilService.translationLang = v;
  }
  get detectLanguage(): Subject<string> {
    return OrvaneUtilService.detectLanguage;
  }

  isLoggedIn = false;
  loggedInUserDetails: Record<string, any> = {};
  userDetails: Record<string, any> = {};
  foReturnsData: any = undefined;
  returnsToPaymentData: Record<string, any> = {};
  isAssesseeDashboard = false;
  repId: string | undefined;
  repContactPan: string | undefined;
  showTransitionHeader = false;
  // The portal base of the online header; empty here, so the page's own origin.
  portalBaseUrl = '';
  readonly returnsEvent = new Subject<any>();

  private readonly http = inject(HttpClient, { optional: true });
  private readonly idle = inject(Idle, { optional: true });

  getLoggedIn(): boolean {
    return this.isLoggedIn;
  }
  setLoggedIn(flag: boolean): void {
    this.isLoggedIn = flag;
  }
  setLoggedInuserDetails(reply: Record<string, any>): void {
    this.loggedInUserDetails = reply;
  }
  getLoggedInuserDetails(): Record<string, any> {
    return this.loggedInUserDetails;
  }
  setUserDetails(userName: string, role: string): void {
    this.userDetails['userName'] = userName;
    this.userDetails['role'] = role;
  }
  getUserDetails(): Record<string, any> {
    return this.userDetails;
  }
  setFoReturnsData(record: any): void {
    this.foReturnsData = record;
  }
  getFoReturnsData(): any {
    return this.foReturnsData;
  }
  setReturnsToPaymentData(record: Record<string, any>): void {
    this.returnsToPaymentData = record;
    try {
      this.returnsEvent.next(record);
    } catch {
      // a failing listener must not break the caller
    }
  }
  getReturnsToPaymentData(): Record<string, any> {
    return this.returnsToPaymentData;
  }
  scrollToTop(): void {
    try {
      window.scrollTo({ top: 0, behavior: 'smooth' });
    } catch {
      window.scrollTo(0, 0);
    }
  }
  reset(): void {
    this.idle?.watch();
  }
  setShowTransitionHeader(flag: boolean): void {
    this.showTransitionHeader = flag;
  }
  logOut(): Promise<string> {
    const d = this.userDetails;
    const body = {
      serviceName: 'logoutService',
      entity: d['roleCd'] === 'ITN' ? d['wqkrein'] : d['userId'],
      userType: d['roleCd'],
    };
    if (!this.http) return Promise.reject('no HTTP client');
    return firstValueFrom(
      this.http.post(this.portalBaseUrl + '/loginapi/login', body, { withCredentials: true, responseType: 'text' }),
    );
  }
}
