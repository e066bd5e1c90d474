// Request bodies of the portal login, the profile and the pre-fill download,
// with their fields in the order the portal expects, and the reading of the
// portal's replies. Pure: no page, no host.
import { base64ToText, latin1ToBase64 } from '../bridge/text-base64';

export type Reply = Record<string, any>;

export const CODE_ACCEPTED = 'EF00000';
export const CODE_DUAL_LOGIN = 'EF00177';
export const CODE_WRONG_PASSWORD = 'EF00027';

// Fields the login must never keep beyond the exchange that needs them.
const SECRET_FIELDS = ['pass', 'otp'];

// A field copied from the last reply; left out (undefined) when the reply lacks it.
function copy(reply: Reply, names: string[], into: Reply): void {
  for (const n of names) into[n] = reply[n];
}

export function userIdRequest(userId: string): Reply {
  return { serviceName: 'loginService', entity: userId.toUpperCase() };
}

/** Request 2 (and 3 with `remark`); null when the password cannot be sent one byte per character. */
export function passwordRequest(last: Reply, password: string, dualLoginContinue = false): Reply | null {
  const pass = latin1ToBase64(password);
  if (pass === null) return null;
  const body: Reply = { errors: [] };
  copy(last, ['reqId', 'entity'], body);
  body['entityType'] = 'PAN';
  copy(last, ['role', 'uidValdtnFlg', 'secAccssMsg', 'secLoginOptions', 'exemptedPan', 'userConsent'], body);
  Object.assign(body, {
    imgByte: null,
    pass,
    passValdtnFlg: null,
    otpGenerationFlag: null,
    otp: null,
    otpValdtnFlg: null,
    otpSourceFlag: null,
    contactPan: null,
    contactMobile: null,
    contactEmail: null,
    email: null,
    mobileNo: null,
    forgnDirEmailId: null,
    imagePath: null,
  });
  if (dualLoginContinue) body['remark'] = 'Continue';
  body['serviceName'] = 'loginService';
  return body;
}

/** Request 4: `pass` is the portal's echo, held apart from the kept reply. */
export function otpChannelRequest(last: Reply, echoedPass: unknown): Reply {
  const body: Reply = { errors: [] };
  copy(last, ['reqId', 'entity', 'entityType', 'role', 'userType', 'uidValdtnFlg', 'passValdtnFlg', 'mobileNo', 'email',
    'secAccssMsg', 'lastLoginSuccessFlag', 'clientIp', 'secLoginOptions', 'exemptedPan', 'userConsent'], body);
  body['pass'] = echoedPass;
  body['otpSourceFlag'] = 'E';
  copy(last, ['otpGenerationFlag', 'otpValdtnFlg'], body);
  body['serviceName'] = 'loginService';
  return body;
}

export function otpRequest(last: Reply, otp: string): Reply {
  const body: Reply = { errors: [] };
  copy(last, ['reqId', 'entity', 'entityType', 'role', 'userType', 'uidValdtnFlg', 'passValdtnFlg', 'otpGenerationFlag',
    'mobileNo', 'email'], body);
  body['otpSourceFlag'] = 'E';
  copy(last, ['secAccssMsg', 'secLoginOptions', 'transactionId', 'lastLoginSuccessFlag', 'clientIp', 'exemptedPan',
    'userConsent', 'otpValdtnFlg'], body);
  body['otp'] = otp;
  body['serviceName'] = 'loginService';
  return body;
}

export function profileRequest(panInput: string): Reply {
  return { serviceName: 'userProfileService', userId: panInput };
}

export function prefillRequest(assessmentYear: string, panInput: string, traceId: string): Reply {
  return { assessmentYear, pan: panInput, traceId, loggedInUserId: panInput };
}

/** A reply text as an object; undefined for "error", non-JSON and non-objects. */
export function parseReply(text: unknown): Reply | undefined {
  if (typeof text !== 'string' || text === 'error') return undefined;
  try {
    const v = JSON.parse(text);
    return v && typeof v === 'object' && !Array.isArray(v) ? v : undefined;
  } catch {
    return undefined;
  }
}

/** The reply as it may be kept: without the password echo or an OTP. */
export function withoutSecrets(reply: Reply): Reply {
  const out: Reply = {};
  for (const [k, v] of Object.entries(reply)) if (!SECRET_FIELDS.includes(k)) out[k] = v;
  return out;
}

const codes = (reply: Reply): string[] =>
  Array.isArray(reply['messages']) ? reply['messages'].map((m: any) => String(m?.code ?? '')) : [];

/** The error line of the user-id page, or '' when the reply lets the login go on. */
export function userIdOutcome(reply: Reply, panInput: string): string {
  if (!Array.isArray(reply['messages'])) return 'common.errors.error_server';
  if (codes(reply)[0] !== CODE_ACCEPTED) return 'common.errors.error_Invalid_UserId';
  if (reply['entity'] !== panInput) return 'common.errors.error_Invalid_Prev_UserId';
  return '';
}

export type PasswordOutcome = 'dual-login' | 'otp' | 'complete' | 'wrong' | 'none';

export function passwordOutcome(reply: Reply): PasswordOutcome {
  const c = codes(reply);
  if (c.length > 1) return c[0] === CODE_ACCEPTED && c[1] === CODE_DUAL_LOGIN ? 'dual-login' : 'none';
  if (c.length !== 1) return 'none';
  if (c[0] === CODE_WRONG_PASSWORD) return 'wrong';
  if (c[0] !== CODE_ACCEPTED) return 'none';
  const flag = String(reply['lastLoginSuccessFlag']);
  if (flag === 'false') return 'otp';
  if (flag === 'true' && String(reply['passValdtnFlg']) === 'true' && reply['secLoginOptions'] === '') return 'complete';
  return 'none';
}

export function otpAccepted(reply: Reply): boolean {
  return codes(reply)[0] === CODE_ACCEPTED;
}

function decode(b64: unknown): string {
  if (typeof b64 !== 'string') return '';
  try {
    return base64ToText(b64);
  } catch {
    return '';
  }
}

// Too short to keep anything: every character hidden.
export function maskMobile(b64: unknown): string {
  const m = decode(b64);
  if (m.length < 4) return 'x'.repeat(m.length);
  return m.slice(0, 2) + 'x'.repeat(m.length - 4) + m.slice(-2);
}

export function maskEmail(b64: unknown): string {
  const e = decode(b64);
  const at = e.lastIndexOf('@');
  const local = at < 0 ? e : e.slice(0, at);
  const domain = at < 0 ? '' : e.slice(at);
  const shown = local.length < 2 ? 'x'.repeat(local.length) : local[0] + 'x'.repeat(local.length - 2) + local.slice(-1);
  return shown + domain;
}

export function countdownParts(secondsLeft: number): { minutes: string; seconds: string } {
  const s = Math.max(0, Math.floor(secondsLeft));
  return { minutes: String(Math.floor(s / 60)).padStart(2, '0'), seconds: String(s % 60).padStart(2, '0') };
}

/** The user record built from the profile reply and the kept login reply. */
export function foReturnsData(profile: Reply, login: Reply, assessmentYear: string): Reply {
  const userName = `${profile['firstName']} ${profile['lastName']}`;
  return {
    entityNum: profile['userId'],
    assmntYr: assessmentYear,
    userType: profile['roleCd'] === 'ERT' ? profile['clientRole'] : profile['roleCd'],
    foreignEmailId: login['forgnDirEmailId'] ?? '',
    ipAddress: profile['sourceIpAddress'],
    mobNo: profile['priMobileNum'],
    userName,
    email: profile['priEmailId'],
    contactPan: login['contactPan'] ?? '',
    createdBy: profile['createdBy'],
    userDetails: { ...profile, userName, role: profile['roleDesc'] },
  };
}

/** 14-Dec-2026: day without a leading zero, British short month, four-digit year. */
export function visitDate(d: Date): string {
  const month = new Intl.DateTimeFormat('en-GB', { month: 'short' }).format(d);
  return `${d.getDate()}-${month}-${d.getFullYear()}`;
}
