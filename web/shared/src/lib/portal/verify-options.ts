// Which verification choices a validated return is offered, and the record
// with which the e-verification wizard is entered.

import { E_VERIFY_NOW_OPTIONS } from '../root/session-vars';
import { formNumber } from '../engine/form-constants';
import { portalFormName, ReturnFacts } from './payloads';
import { sharedRoute } from '../flow/flow-nav';

export const NET_BANKING = 'verifyUsingNetBanking';

/**
 * The methods the wizard lists, in its order: unknown names dropped, and net
 * banking only for a portal login of an individual ("IND").
 */
export function wizardMethods(requested: readonly string[] | undefined, login: { loggedIn: boolean; role?: unknown }): string[] {
  const wanted = new Set(requested ?? []);
  return E_VERIFY_NOW_OPTIONS.filter(
    (m) => wanted.has(m) && (m !== NET_BANKING || (login.loggedIn && String(login.role ?? '') === 'IND')),
  );
}

export interface EVerificationData {
  dscId: string;
  ackNum: string;
  returnUrl: string;
  loggedInPan: string;
  verifPan: string;
  name: string;
  assmentYear: string;
  moduleCode: string;
  formCd: string;
  selectionFlag: string;
  optionsRequired: string[];
  mobNo: string;
  emailId: string;
  contactPan: string;
  foreignEmailId: string;
  ipAddress: string;
  role: string;
  userName: string;
  backButtonUrl: string;
}

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));


/** The hand-over record of e-verify now. `profile` is the shared user record (may be missing). */
export function eVerificationData(
  f: ReturnFacts,
  ackNum: string,
  routingAy: string,
  options: string[],
  profile: Record<string, unknown> | undefined,
  loginReply: Record<string, unknown> | undefined,
): EVerificationData {
  const p = profile ?? {};
  return {
    dscId: ackNum,
    ackNum,
    returnUrl: sharedRoute(routingAy, 'fo-submit-level-validation'),
    loggedInPan: f.pan,
    verifPan: text(f.verifierPan),
    name: portalFormName(f.formId),
    assmentYear: f.assessmentYear,
    moduleCode: 'ITR',
    formCd: formNumber(f.formId),
    selectionFlag: 'N',
    optionsRequired: [...options],
    mobNo: text(p['mobNo']),
    emailId: text(p['email']),
    contactPan: text(p['contactPan']),
    foreignEmailId: text(loginReply?.['forgnDirEmailId']),
    ipAddress: text(p['ipAddress']),
    role: text(p['userType']),
    userName: text(p['userName']),
    backButtonUrl: sharedRoute(routingAy, 'fo-complete-verification'),
  };
}

/** The closing page's notice line by which secondary contacts the profile has. */
export function nowSuccessNoticeKey(profile: Record<string, any> | undefined): string {
  const d = profile?.['userDetails'] ?? {};
  const mob = !!d['secMobileNum'];
  const mail = !!d['secEmailId'];
  if (mob && mail) return 'common.labels.e-verify-now_return2';
  if (mob) return 'common.labels.e-verify-now_return3';
  if (mail) return 'common.labels.e-verify-now_return4';
  return 'common.labels.e-verify-now_return';
}
