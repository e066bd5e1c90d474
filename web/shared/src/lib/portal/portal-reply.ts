// Reading the portal's reply to a validation or a submission into the three
// error tables and the verdict.

import { messageOf, notMappedText, PortalMessages, splitText } from './portal-messages';

export interface PortalMessage {
  code?: unknown;
  desc?: unknown;
  fieldName?: unknown;
  type?: unknown;
}

export interface PortalError {
  errCd?: unknown;
  errDesc?: unknown;
  errFld?: unknown;
  errCtg?: unknown;
}

export interface PortalReply {
  messages?: PortalMessage[];
  errors?: PortalError[];
  successFlag?: unknown;
  arnNumber?: unknown;
  httpStatus?: unknown;
  zeplSequenceNo?: unknown;
}

export interface PortalErrorRow {
  SNo: number;
  Error_Description: string;
  Suggestions: string;
  FieldName: string;
}

export interface ErrorTables {
  misc: PortalErrorRow[];
  categoryA: PortalErrorRow[];
  categoryBD: PortalErrorRow[];
}

/** accepted: no defects; acceptedWithDefects: only category B/D errors; rejected: not accepted. */
export type Verdict = 'accepted' | 'acceptedWithDefects' | 'rejected';

export interface ReplyReading {
  verdict: Verdict;
  /** The acknowledgement number, when accepted. */
  ackNum?: string;
  tables: ErrorTables;
}

export interface ValidationReading extends ReplyReading {
  /** The return may only be e-verified at once with a digital signature. */
  dscOnly: boolean;
}

export const VALIDATION_SUCCESSFUL = 'Validation Successful';
/** The portal gave no answer in time (or could not be reached, or answered with a failure status). */
export const PORTAL_NO_ANSWER = 'messages.portal_no_answer';
/** The portal answered with something that is no reply the page can read. */
export const PORTAL_UNREADABLE = 'messages.portal_unreadable';
/** The reply passed the size the relay takes: it was refused unread. */
export const PORTAL_TOO_LARGE = 'messages.portal_too_large';

/** The message of a relay call that answered "error", by the host's reason for it. */
export const relayFailureMessage = (reason: unknown) => (reason === 'reply_too_large' ? PORTAL_TOO_LARGE : PORTAL_NO_ANSWER);
const OWN_DESCRIPTION_CODES = ['Runtime Exception Code', 'Schema Error'];
export const EARLIER_RETURN_NOT_VERIFIED = 'EF500130';

const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);
const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));
const present = (v: unknown) => v !== undefined && v !== null;
/** A flag the portal sets: anything but false, empty, zero or absent. */
export const isSet = (v: unknown) => !!v;
/** A flag that says yes: true, or the text "true" ("false", "0" and the like are no). */
const isTrue = (v: unknown) => v === true || (typeof v === 'string' && v.trim().toLowerCase() === 'true');
/** An acknowledgement number worth the name: a text or number of letters and digits, not all zeros. */
export const ackOf = (v: unknown): string | undefined => {
  const t = typeof v === 'string' || typeof v === 'number' ? String(v).trim() : '';
  return /^[0-9A-Za-z-]+$/.test(t) && !/^[0-]+$/.test(t) ? t : undefined;
};
// Rows the page adds in the words of the portal's own rows (which are shown as they stand).
/** Said when the portal answers as if it accepted but gives no acknowledgement number. */
export const NO_ACKNOWLEDGEMENT = "The portal's reply carries no acknowledgement number, so the return was not accepted. Please try again later.";
/** Said when a submission's reply does not say it succeeded. */
export const NOT_SUBMITTED = "The portal's reply does not say that the return was submitted, so it was not. Please try again later.";
const hasErrorMessage = (msgs: PortalMessage[]) => msgs.some((m) => text(m.type).toUpperCase() === 'ERROR');
const saying = (key: string): PortalErrorRow => ({ SNo: 1, Error_Description: key, Suggestions: '', FieldName: '' });

/** Parses a reply text; undefined when it is not a JSON object, or one whose members the page reads are of the wrong kind. */
export function parseReply(reply: string): PortalReply | undefined {
  try {
    const v = JSON.parse(reply);
    return v && typeof v === 'object' && !Array.isArray(v) && wellTyped(v) ? (v as PortalReply) : undefined;
  } catch {
    return undefined;
  }
}

// A value the page reads as a text (a code, a number, a flag); absent or null is nothing.
const scalar = (v: unknown) => v === undefined || v === null || ['string', 'number', 'boolean'].includes(typeof v);
const isRecord = (v: unknown): v is Record<string, unknown> => !!v && typeof v === 'object' && !Array.isArray(v);
const rowsOf = (v: unknown, members: string[]) =>
  v === undefined || v === null || (Array.isArray(v) && v.every((r) => isRecord(r) && members.every((m) => scalar(r[m]))));

/**
 * Whether the members the page reads have the kinds it reads them as: lists
 * of message and error rows, and single values for the flags and numbers. A
 * list given as an object or a number given as a list is no reply the page
 * can judge, and is never taken as "accepted".
 */
function wellTyped(v: Record<string, unknown>): boolean {
  return (
    rowsOf(v['messages'], ['code', 'desc', 'fieldName', 'type']) &&
    rowsOf(v['errors'], ['errCd', 'errDesc', 'errFld', 'errCtg']) &&
    ['successFlag', 'arnNumber', 'httpStatus', 'zeplSequenceNo'].every((m) => scalar(v[m]))
  );
}

function row(sNo: number, chosen: string | undefined, fallback: string, field: unknown): PortalErrorRow {
  const { description, suggestion } = chosen === undefined ? { description: fallback, suggestion: '' } : splitText(chosen);
  return { SNo: sNo, Error_Description: description, Suggestions: suggestion, FieldName: text(field) };
}

function messageText(messages: PortalMessages, m: PortalMessage): string | undefined {
  if (OWN_DESCRIPTION_CODES.includes(text(m.code))) return typeof m.desc === 'string' ? m.desc : present(m.desc) ? String(m.desc) : undefined;
  return messageOf(messages, m.code) ?? notMappedText(messages);
}

const codeOrField = (code: unknown, field: unknown) => text(code) || text(field);

function sortErrors(
  errors: PortalError[],
  messages: PortalMessages,
  tables: ErrorTables,
  adjust: (e: PortalError, t: string) => string = (_e, t) => t,
): void {
  errors.forEach((e, i) => {
    let chosen = messageOf(messages, e.errCd);
    if (chosen === undefined) chosen = e.errDesc === '' ? notMappedText(messages) : present(e.errDesc) ? String(e.errDesc) : undefined;
    if (chosen !== undefined) chosen = adjust(e, chosen);
    const r = row(i + 1, chosen, codeOrField(e.errCd, e.errFld), e.errFld);
    const ctg = text(e.errCtg);
    if (ctg === 'A') tables.categoryA.push(r);
    else if (ctg === 'B' || ctg === 'D') tables.categoryBD.push(r);
    else tables.misc.push(r);
  });
}

const emptyTables = (): ErrorTables => ({ misc: [], categoryA: [], categoryBD: [] });

function defectsVerdict(reply: PortalReply, tables: ErrorTables): ReplyReading {
  const ack = ackOf(reply.arnNumber);
  if (!tables.categoryA.length && !tables.misc.length && ack !== undefined) {
    return { verdict: 'acceptedWithDefects', ackNum: ack, tables };
  }
  // Refused for want of a number alone: the page says so rather than show nothing that blocks.
  if (!tables.categoryA.length && !tables.misc.length) tables.misc.push(saying(NO_ACKNOWLEDGEMENT));
  return { verdict: 'rejected', tables };
}

/** The reply of "ValidateReturn". */
export function readValidationReply(reply: PortalReply, messages: PortalMessages, assessmentYear: string): ValidationReading {
  const dscOnly = reply.successFlag === 'true';
  const msgs = list<PortalMessage>(reply.messages);
  const errs = list<PortalError>(reply.errors);
  const tables = emptyTables();
  // "", false or 0 is no number: such a reply was not accepted, however it is worded.
  const ack = ackOf(reply.arnNumber);
  if (!msgs.length && !errs.length) {
    if (ack !== undefined) return { verdict: 'accepted', ackNum: ack, tables, dscOnly };
    tables.misc.push(saying(NO_ACKNOWLEDGEMENT));
    return { verdict: 'rejected', tables, dscOnly };
  }
  if (msgs.length) {
    const erred = hasErrorMessage(msgs);
    for (let i = 0; i < msgs.length; i++) {
      const m = msgs[i];
      if (text(m.code) === VALIDATION_SUCCESSFUL && ack !== undefined && !erred) {
        return { verdict: 'accepted', ackNum: ack, tables, dscOnly };
      }
      tables.misc.push(row(i + 1, messageText(messages, m), codeOrField(m.code, m.fieldName), m.fieldName));
    }
    if (ack === undefined && msgs.some((m) => text(m.code) === VALIDATION_SUCCESSFUL)) {
      tables.misc.push({ ...saying(NO_ACKNOWLEDGEMENT), SNo: msgs.length + 1 });
    }
    return { verdict: 'rejected', tables, dscOnly };
  }
  sortErrors(errs, messages, tables, (e, t) =>
    text(e.errCd) === EARLIER_RETURN_NOT_VERIFIED
      ? t.split('{{assessmentYear}}').join(assessmentYear).split('{{existingArnNum}}').join(text(reply.zeplSequenceNo))
      : t,
  );
  return { ...defectsVerdict(reply, tables), dscOnly };
}

const WQK_EXCEPTION = 'qvz.exception.WQK';
const WQK_CODE = 'WQK-EXEC';

function submissionMessageText(messages: PortalMessages, m: PortalMessage): string | undefined {
  if (text(m.type) !== 'ERROR') return '';
  const code = text(m.code);
  if (code.includes(WQK_EXCEPTION)) {
    const at = code.indexOf(WQK_CODE);
    if (at < 0) return '';
    return messageOf(messages, code.substring(at, at + 12)) ?? notMappedText(messages);
  }
  return messageText(messages, m);
}

/**
 * The reply of "SubmitReturn". A plain success without an acknowledgement
 * number keeps the number it was submitted under.
 */
export function readSubmissionReply(reply: PortalReply, messages: PortalMessages, submittedAck: string): ReplyReading {
  const msgs = list<PortalMessage>(reply.messages);
  const errs = list<PortalError>(reply.errors);
  const tables = emptyTables();
  const erred = hasErrorMessage(msgs);
  if (text(reply.httpStatus) === 'ACCEPTED' && isTrue(reply.successFlag) && !errs.length && !erred) {
    return { verdict: 'accepted', ackNum: ackOf(reply.arnNumber) ?? submittedAck, tables };
  }
  if (msgs.length) {
    msgs.forEach((m, i) => tables.misc.push(row(i + 1, submissionMessageText(messages, m), codeOrField(m.code, m.fieldName), m.fieldName)));
    return { verdict: 'rejected', tables };
  }
  // A reply that does not say it succeeded is no submission, whatever else it carries.
  if (!isTrue(reply.successFlag)) {
    sortErrors(errs, messages, tables);
    tables.misc.push({ ...saying(NOT_SUBMITTED), SNo: tables.misc.length + 1 });
    return { verdict: 'rejected', tables };
  }
  sortErrors(errs, messages, tables);
  return defectsVerdict(reply, tables);
}

/** The DSC check's reply: whether only the digital-signature method remains. */
export function dscRequired(reply: string): boolean {
  return isSet(parseReply(reply)?.successFlag);
}
