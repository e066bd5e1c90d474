// Checks of a chosen return or pre-fill file, before anything of it is kept.
import { IMPORT_TOO_DEEP, MAX_RETURN_DEPTH, textNestsDeeperThan } from 'orvane-shared/root';
import { panAndNameFromFormJson, validatePAN } from 'orvane-shared/lib/root/session-record';
import { firstTextProblem } from './json-text-checks';
import { memberAndPlace } from './import-messages';

export const MAX_IMPORT_BYTES = 20 * 1024 * 1024;

export const IMPORT_ERRORS = {
  proper: 'common.errors.upload_proper_json',
  notJson: 'common.errors.import_not_json',
  tooLarge: 'common.errors.import_too_large',
  invalidPan: 'common.errors.import_invalid_pan',
  empty: 'common.errors.import_empty',
  notAReturn: 'common.errors.import_not_a_return',
  formNotHere: 'common.errors.import_form_not_supported',
  otherYear: 'common.errors.import_other_year',
  prefillOnReturnPage: 'common.errors.import_prefill_not_return',
  returnOnPrefillPage: 'common.errors.import_return_not_prefill',
  tooDeep: IMPORT_TOO_DEEP,
  notUtf8: 'common.errors.import_not_utf8',
  duplicateKey: 'common.errors.import_duplicate_key',
  inexactNumber: 'common.errors.import_inexact_number',
  otherForm: 'common.errors.import_other_form',
  twoForms: 'common.errors.import_two_forms',
  notGroup: 'common.errors.import_not_group',
} as const;

/** A refusal: its message key and the values the message names. */
export type ImportRefusal = { error: string; params?: Record<string, string> };

export type ReturnCheck =
  | { ok: true; formId: string; doc: any; pan: string; name: string }
  | ({ ok: false } & ImportRefusal);

export type PrefillCheck = { ok: true; doc: any; pan: string } | ({ ok: false } & ImportRefusal) | { ok: false; mismatch: true };

const FORM_GROUP: Record<string, string> = {
  ITR1: '1-4', ITR2: '1-4', ITR3: '1-4', ITR4: '1-4', ITR5: '5', ITR6: '6', ITR7: '7',
};

const isObject = (v: unknown): v is Record<string, any> => typeof v === 'object' && v !== null && !Array.isArray(v);

// An empty file, or JSON that holds nothing (null, [], {}), is called empty.
// A member given twice or a number that cannot be kept as written is refused:
// JSON.parse would keep the last or change the number without a word.
function parse(text: string): { doc?: any } & Partial<ImportRefusal> {
  if (!text.trim()) return { error: IMPORT_ERRORS.empty };
  // Nothing that nests deeper than a return is even parsed: later steps walk it.
  if (textNestsDeeperThan(text, MAX_RETURN_DEPTH)) return { error: IMPORT_ERRORS.tooDeep };
  let doc: unknown;
  try {
    doc = JSON.parse(text);
  } catch {
    return { error: IMPORT_ERRORS.notJson };
  }
  const hollow = doc === null || (Array.isArray(doc) && doc.length === 0) || (isObject(doc) && Object.keys(doc).length === 0);
  if (hollow) return { error: IMPORT_ERRORS.empty };
  const problem = firstTextProblem(text);
  if (problem) return { error: IMPORT_ERRORS[problem.kind], params: memberAndPlace(problem.path) };
  return { doc };
}

/** A file larger than the limit is refused before it is read. */
export function sizeError(bytes: number): string | undefined {
  return bytes > MAX_IMPORT_BYTES ? IMPORT_ERRORS.tooLarge : undefined;
}

export type ChosenFile = { name: string; text: string } | { name: string; error: string };

/** The file's bytes as UTF-8 text (a leading byte-order mark dropped); undefined when they are not UTF-8. */
export function utf8Text(bytes: ArrayBuffer): string | undefined {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return undefined;
  }
}

/**
 * The one chosen file's name and text; undefined for no file, more than one,
 * or a file that cannot be read (the page then stays as it was).
 */
export async function readChosenFile(files: FileList | null): Promise<ChosenFile | undefined> {
  if (!files || files.length !== 1) return undefined;
  const file = files[0];
  const tooLarge = sizeError(file.size);
  if (tooLarge) return { name: file.name, error: tooLarge };
  let bytes: ArrayBuffer;
  try {
    bytes = await file.arrayBuffer();
  } catch {
    return undefined;
  }
  // Bytes that are not UTF-8 would be read as replacement characters, changing a name without a word.
  const text = utf8Text(bytes);
  return text === undefined ? { name: file.name, error: IMPORT_ERRORS.notUtf8 } : { name: file.name, text };
}

/** The form block of another form inside this form's body ("Form_ITR4" under ITR3): another form's return under this name. */
function otherFormBlock(formId: string, body: unknown): string | undefined {
  if (!isObject(body)) return undefined;
  return Object.keys(body).find((k) => /^Form_ITR\d$/.test(k) && k !== `Form_${formId}`);
}

/** Where a form keeps the taxpayer's block (PAN and name), below its body. */
function personalPath(formId: string): string[] {
  if (formId === 'ITR1' || formId === 'ITR4') return ['PersonalInfo'];
  if (formId === 'ITR2' || formId === 'ITR3') return ['PartA_GEN1', 'PersonalInfo'];
  return ['PartA_GEN1', 'OrgFirmInfo'];
}

export function checkReturnText(text: string, itrString: string, assessmentYear: string): ReturnCheck {
  const { doc, error, params } = parse(text);
  if (error) return { ok: false, error, params };
  if (isObject(doc) && isObject(doc['personalInfo'])) return { ok: false, error: IMPORT_ERRORS.prefillOnReturnPage };
  const itr = isObject(doc) ? doc['ITR'] : undefined;
  if (!isObject(itr)) return { ok: false, error: IMPORT_ERRORS.notAReturn };
  const forms = Object.keys(itr).filter((f) => f in FORM_GROUP);
  const formId = Object.keys(FORM_GROUP).find((f) => f in itr);
  if (!formId) return { ok: false, error: IMPORT_ERRORS.notAReturn };
  // Kept whole under the first form, the second body would ride along unseen.
  if (forms.length > 1) return { ok: false, error: IMPORT_ERRORS.twoForms, params: memberAndPlace(['ITR', forms.find((f) => f !== formId)!]) };
  if (FORM_GROUP[formId] !== itrString) return { ok: false, error: IMPORT_ERRORS.formNotHere };
  const otherForm = otherFormBlock(formId, itr[formId]);
  if (otherForm) return { ok: false, error: IMPORT_ERRORS.otherForm, params: memberAndPlace(['ITR', formId, otherForm]) };
  const ay = itr[formId]?.[`Form_${formId}`]?.['AssessmentYear'];
  if (ay === undefined || ay === null) return { ok: false, error: IMPORT_ERRORS.notAReturn };
  if (String(ay) !== String(assessmentYear)) return { ok: false, error: IMPORT_ERRORS.otherYear };
  const personal = personalPath(formId);
  const block = personal.reduce<any>((v, k) => (isObject(v) ? v[k] : undefined), itr[formId]);
  if (block !== undefined && block !== null && !isObject(block)) {
    return { ok: false, error: IMPORT_ERRORS.notGroup, params: memberAndPlace(['ITR', formId, ...personal]) };
  }
  const [pan, name] = panAndNameFromFormJson(formId, doc);
  // The PAN becomes part of the draft key, so it must be a PAN.
  if (!validatePAN(pan)) return { ok: false, error: IMPORT_ERRORS.invalidPan };
  return { ok: true, formId, doc, pan, name };
}

export function checkPrefillText(text: string, panInput: string): PrefillCheck {
  const { doc, error, params } = parse(text);
  if (error) return { ok: false, error, params };
  if (isObject(doc) && isObject(doc['ITR'])) return { ok: false, error: IMPORT_ERRORS.returnOnPrefillPage };
  const info = isObject(doc) ? doc['personalInfo'] : undefined;
  if (!isObject(info) || info['pan'] === undefined || info['pan'] === null) return { ok: false, error: IMPORT_ERRORS.proper };
  const pan = info['pan'];
  if (typeof pan !== 'string' || !validatePAN(pan)) return { ok: false, error: IMPORT_ERRORS.invalidPan };
  if (pan !== panInput) return { ok: false, mismatch: true };
  // An amount the forms cannot read is not refused here: the form's entry takes it as missing and names it.
  return { ok: true, doc, pan };
}
