// Writes a form's English translation entries from its field table: labels,
// the fields' own error and warning texts, and code labels. Double quotes
// inside a message are shown as single quotes. A form's tool writes the
// result to its en.json:
//   npx esbuild forms/<form>/tools/write-translations.ts --bundle --platform=node --tsconfig=tsconfig.json | node
import { messageFieldKey } from '../engine/messages';
import type { FieldTable } from '../engine/types';

export type TranslationTree = Record<string, unknown>;

export interface FieldTranslations {
  labels: Record<string, string>;
  errors: Record<string, TranslationTree>;
  warnings: Record<string, TranslationTree>;
  enums: Record<string, Record<string, string>>;
}

export const singleQuotes = (t: string) => t.replace(/"/g, "'");

/** `sharedCodeFields` matches the ids whose codes come from the shared country and state lists. */
export function fieldTranslations(fields: FieldTable, sharedCodeFields: RegExp): FieldTranslations {
  const labels: Record<string, string> = {};
  const errors: Record<string, TranslationTree> = {};
  const warnings: Record<string, TranslationTree> = {};
  const enums: Record<string, Record<string, string>> = {};
  for (const [id, r] of fields) {
    const key = messageFieldKey(id);
    if (r.FieldName !== '') labels[key] = r.FieldName;
    const basic: Record<string, string> = {};
    r.ErrorMessages.basic.forEach((t, i) => {
      if (t !== '') basic[String(i)] = singleQuotes(t);
    });
    const validation: Record<string, string> = {};
    r.ErrorMessages.validation.forEach((t, i) => (validation[String(i)] = singleQuotes(t)));
    if (Object.keys(basic).length || Object.keys(validation).length) {
      errors[key] = { ...(Object.keys(basic).length ? { basic } : {}), ...(Object.keys(validation).length ? { validation } : {}) };
    }
    if (r.WarningMessages.length) warnings[key] = Object.fromEntries(r.WarningMessages.map((t, i) => [String(i), singleQuotes(t)]));
    if (r.Enum.size > 0 && !sharedCodeFields.test(id)) {
      enums[key] = Object.fromEntries([...r.Enum].map(([c, l]) => [String(c), l]));
    }
  }
  return { labels, errors, warnings, enums };
}

/** The two announcements of each drop-down field: "select <label>" and "{{value}} selected in <label>". */
export function dropdownAnnouncements(fields: FieldTable, labels: Record<string, string>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [id, r] of fields) {
    const key = messageFieldKey(id);
    const label = labels[key];
    if (r.Enum.size === 0 || !label) continue;
    out[`${key}_select`] = `select ${label}`;
    out[`${key}_selected`] = `{{value}} selected in ${label}`;
  }
  return out;
}

/** The same announcements in Hindi, for the drop-downs whose label the Hindi file gives in Hindi. */
export function hindiDropdownAnnouncements(fields: FieldTable, hindiLabels: Record<string, unknown>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [id, r] of fields) {
    const key = messageFieldKey(id);
    const label = hindiLabels[key];
    if (r.Enum.size === 0 || typeof label !== 'string' || !/[\u0900-\u097F]/.test(label)) continue;
    out[`${key}_select`] = `${label} चुनें`;
    out[`${key}_selected`] = `{{value}} ${label} में चयनित`;
  }
  return out;
}

/** The file text of a translation tree. */
export function translationFileText(tree: TranslationTree): string {
  return JSON.stringify(tree, null, 2) + '\n';
}

// Fields that recur across the schedules, by element name.
export const HINDI_BY_NAME: Record<string, string> = {
  PinCode: 'पिन कोड',
  StateCode: 'राज्य',
  CountryCode: 'देश',
  CityOrTownOrDistrict: 'कस्बा/शहर/जिला',
  ZipCode: 'ज़िप कोड',
  AddrDetail: 'पता',
  AddressDetail: 'पता',
  PAN: 'पैन',
  IFSCCode: 'आईएफएससी कोड',
  BankName: 'बैंक का नाम',
  BankAccountNo: 'खाता संख्या',
  AadhaarCardNo: 'आधार संख्या',
  DOB: 'जन्म तिथि',
  FirstName: 'पहला नाम',
  MiddleName: 'मध्य नाम',
  SurNameOrOrgName: 'उपनाम',
  DonationAmtCash: 'नकद दान',
  DonationAmtOtherMode: 'अन्य माध्यम से दान',
  DonationAmt: 'कुल दान',
  EligibleDonationAmt: 'दान की पात्र राशि',
  Amount: 'राशि',
  Place: 'स्थान',
  Date: 'तिथि',
  TDSAmount: 'टीडीएस राशि',
  AssessmentYear: 'निर्धारण वर्ष',
  DateOfFiling: 'दाखिल करने की तिथि',
};

/** The Hindi labels of the fields whose element name recurs across schedules, for the labels a form has. */
export function hindiByName(fields: FieldTable, labels: Record<string, unknown>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const id of fields.keys()) {
    const text = HINDI_BY_NAME[id.split('.').at(-1) ?? ''];
    const key = messageFieldKey(id);
    if (text && key in labels) out[key] = text;
  }
  return out;
}

/** Every text of a message subtree that has a Hindi text (by its English text) takes it. */
export function translateMessages(node: Record<string, unknown>, hindi: Record<string, string>): void {
  for (const [k, v] of Object.entries(node)) {
    if (typeof v === 'string') node[k] = hindi[v] ?? v;
    else if (v && typeof v === 'object') translateMessages(v as Record<string, unknown>, hindi);
  }
}
