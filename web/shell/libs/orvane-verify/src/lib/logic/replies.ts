// Reading the host's answers and the portal's and signing service's replies.

export class HostCallError extends Error {}

export const HOST_FAILED = 'Host Call Failed: Internal Server Error';
export const HOST_REJECTED = 'Failed to handle API in Host';

// The relay's answer: "error" on any failure, else the reply's JSON text.
export function readHostAnswer(answer: unknown): any {
  if (answer === 'error') throw new HostCallError(HOST_FAILED);
  if (typeof answer !== 'string') throw new HostCallError(HOST_FAILED);
  try {
    return JSON.parse(answer);
  } catch {
    throw new HostCallError('reply is not JSON');
  }
}

// The first message code of a portal reply, or '' when there is none.
export function firstCode(reply: any): string {
  const m = reply && Array.isArray(reply.messages) ? reply.messages[0] : undefined;
  return m && m.code !== undefined && m.code !== null ? String(m.code) : '';
}

export function firstDesc(reply: any): string {
  const m = reply && Array.isArray(reply.messages) ? reply.messages[0] : undefined;
  return m && m.desc !== undefined && m.desc !== null ? String(m.desc) : '';
}

export function hasMessages(reply: any): boolean {
  return !!reply && Array.isArray(reply.messages) && reply.messages.length > 0;
}

// Codes of an account check that say the account can give an EVC.
export const ACCOUNT_ENABLED: Record<'bank' | 'demat', string[]> = {
  bank: ['Bank_VAL_INFO_CONSTANT', 'BANK_VAL_INFO_PRINCIPAL_CONSTANT'],
  demat: ['DEMAT_VAL_INFO_CONSTANT', 'DEMAT_VAL_INFO_PRINCIPAL_CONSTANT'],
};

export const EVC_SENT = ['SMS_EMAIL_CONSTANT', 'SMS_CONSTANT', 'EMAIL_CONSTANT'];

// A signing-service reply: opaque data to pass on, or the service's own message.
export type SigningOutcome = { ok: true; responseData: string } | { ok: false; message: string };
export function readSigningReply(reply: any): SigningOutcome {
  const message = reply?.errorMessage;
  const data = reply?.responseData;
  if (message !== undefined && message !== null && String(message) !== '') return { ok: false, message: String(message) };
  if (data === undefined || data === null || data === '') return { ok: false, message: 'orvaneVerify.messages.server_error' };
  return { ok: true, responseData: typeof data === 'string' ? data : JSON.stringify(data) };
}

// A portal reply the middle leg can be sent: a non-empty object.
export function usableReply(reply: any): boolean {
  return !!reply && typeof reply === 'object' && Object.keys(reply).length > 0;
}

// A toast's message: keys too short to be keys become the generic error.
export function toastKey(key: string): string {
  return !key || key.length < 3 ? 'orvaneVerify.messages.server_error' : key;
}

export const validationKey = (code: string) => 'orvaneVerify.validations.' + code;
