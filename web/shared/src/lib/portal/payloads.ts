// The request bodies of the portal calls around a validated return. Key order
// is part of each body; every value is a text.

import { getSubmittedByEnum } from '../engine/capacity';
import { formNumber } from '../engine/form-constants';

/** What the requests need to know of the return and the session. */
export interface ReturnFacts {
  formId: string;
  pan: string;
  assessmentYear: string;
  /** The return's section code of filing as the record holds it (11, 12, 17, 21 ...). */
  sectionCode: unknown;
  /** Verification.Capacity. */
  capacity: unknown;
  /** Verification.Declaration.AssesseeVerPAN. */
  verifierPan: unknown;
  /** PartA_GEN2.LiableSec44ABflg, when the form has it. */
  flag44ab?: unknown;
}

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));

/** "R" for a revised return (17), "U" for an updated one (21), else "O". */
export function filingTypeOf(sectionCode: unknown): 'R' | 'U' | 'O' {
  const n = typeof sectionCode === 'string' && sectionCode.trim() !== '' ? Number(sectionCode) : sectionCode;
  if (n === 17) return 'R';
  if (n === 21) return 'U';
  return 'O';
}

/** "ITR1" gives "ITR-1". */
export const portalFormName = (formId: string) => formId.substring(0, 3) + '-' + formId.substring(3);

export interface SubmissionPayload {
  header: Record<string, string>;
  formData: string;
}

/** The body of "ValidateReturn" (no ackNum) and "SubmitReturn" (with the validation's ackNum). */
export function submissionPayload(f: ReturnFacts, formData: string, ackNum?: string): SubmissionPayload {
  const header: Record<string, string> = {
    formName: portalFormName(f.formId),
    mimeType: 'json',
    entityType: 'P',
    entityNum: f.pan,
    ay: f.assessmentYear,
    createdBy: f.pan,
    filingTypeCd: filingTypeOf(f.sectionCode),
    filingMode: 'OF',
    incomeTaxSecCd: text(f.sectionCode),
    formCode: formNumber(f.formId),
    submittedBy: getSubmittedByEnum(text(f.capacity)),
    confirmedFlag: 'Y',
  };
  if (ackNum !== undefined) header['ackNum'] = ackNum;
  return { header, formData };
}

/** The body of "DscValidation". */
export function dscCheckRequest(f: ReturnFacts, ackNum: string): Record<string, string> {
  return {
    ay: f.assessmentYear,
    ackNum,
    formCode: formNumber(f.formId),
    flag44ab: text(f.flag44ab) || 'N',
    entityNum: f.pan,
    loggedInUserId: f.pan,
  };
}

export type LaterChoice = 'e-verify-later' | 'verify-via-itrv';

/** The body of "verifySaveEntity" that records a later verification. */
export function verificationModeRecord(choice: LaterChoice, f: ReturnFacts, ackNum: string): Record<string, string> {
  const later = choice === 'e-verify-later';
  return {
    serviceName: later ? 'everifyLater' : 'verifyThroughITRV',
    panNumber: f.pan,
    verifPan: text(f.verifierPan),
    assessmntYr: f.assessmentYear,
    ackNum,
    formCd: formNumber(f.formId),
    ...(later ? { moduleCode: 'ITR', selectionFlag: 'L' } : {}),
    loggedInUserId: f.pan,
  };
}

export const ackPdfRequest = (f: ReturnFacts, ackNum: string) => ({ ackNum, ay: f.assessmentYear, loggedInUserId: f.pan });

export const itrvPdfRequest = (f: ReturnFacts, ackNum: string) => ({
  ackNum,
  entitynum: f.pan,
  ay: f.assessmentYear,
  loggedInUserId: f.pan,
});

/** "verifySaveEntity" recorded the choice when its first message says so. */
export function modeRecorded(reply: string): boolean {
  try {
    const v = JSON.parse(reply);
    return Array.isArray(v?.messages) && v.messages[0]?.code === 'DATA_INSERTION_SUCCESS_FLAG';
  } catch {
    return false;
  }
}

