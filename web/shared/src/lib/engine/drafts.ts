// Keys and values of the draft store: one return draft per PAN, form and
// year, one pre-fill draft per PAN and year, each with an "_Info" companion.

import { ScheduleCategory } from './types';
import { JsonObject, getAnyDataByKey } from './record';
import { panPathOf } from './form-constants';
import { draftTimeText } from './helpers';
import { textToBase64 } from '../bridge/text-base64';

/** What last wrote a return draft: the form's own save, or the import of a return file. */
export type DraftEvent = 'saved' | 'imported';

export interface DraftInfo {
  time: string;
  scheduleSelection?: ScheduleCategory[];
  /** Absent in drafts written before it was kept. */
  event?: DraftEvent;
  /** The working values kept with the draft (claims the new regime set aside); absent when none. */
  kept?: Record<string, number | string>;
}

// A PAN typed or imported in lower case is the same taxpayer: keys hold it in capitals.

/** "<PAN>_FORM_ITR<n>_<yy>-<yy+1>" */
export function returnDraftKey(pan: string, formId: string, routingAy: string): string {
  const next = String((Number(routingAy) + 1) % 100).padStart(2, '0');
  return `${pan.toUpperCase()}_FORM_${formId}_${routingAy}-${next}`;
}

/** "<PAN>_PREFILL_<yy>" */
export function prefillDraftKey(pan: string, routingAy: string): string {
  return `${pan.toUpperCase()}_PREFILL_${routingAy}`;
}

export const infoKey = (key: string) => `${key}_Info`;

/** Reads PAN and form id back from a return draft key; undefined when it is not one. */
export function parseReturnDraftKey(key: string): { pan: string; formId: string; years: string } | undefined {
  const m = /^(.{10})_FORM_(ITR\d)_(\d{2}-\d{2})$/.exec(key);
  return m ? { pan: m[1], formId: m[2], years: m[3] } : undefined;
}

/** The PAN a generated return document holds ("" when absent). */
export function panOfDocument(doc: JsonObject, formId: string): string {
  const v = getAnyDataByKey(`ITR.${formId}.${panPathOf(formId)}`, doc);
  return typeof v === 'string' ? v : '';
}

export interface ReturnDraft {
  key: string;
  /** Base64 of the document's JSON text. */
  value: string;
  /** Base64 of the DraftInfo's JSON text. */
  info: string;
}

/** The draft of a return document (unsealed), keyed by the PAN it holds. */
export function buildReturnDraft(
  doc: JsonObject,
  formId: string,
  routingAy: string,
  scheduleSelection: ScheduleCategory[],
  now: Date = new Date(),
  event: DraftEvent = 'saved',
  kept?: Record<string, number | string>,
): ReturnDraft {
  const key = returnDraftKey(panOfDocument(doc, formId), formId, routingAy);
  const info: DraftInfo = { time: draftTimeText(now), scheduleSelection, event, ...(kept ? { kept } : {}) };
  // Any character: names and addresses are pasted with ’, – and ₹ or in Devanagari.
  return { key, value: textToBase64(JSON.stringify(doc)), info: textToBase64(JSON.stringify(info)) };
}

/** The DraftInfo of a pre-fill draft. */
export function prefillDraftInfo(now: Date = new Date()): DraftInfo {
  return { time: now.toISOString() };
}
