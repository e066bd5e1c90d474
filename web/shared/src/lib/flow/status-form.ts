// Rules of the status and form pages: which forms a status is offered, how the
// status code follows the chosen form, and how the pre-fill is read on entry.
import { capacityCodeOf } from '../engine/capacity';

export interface StatusChoice {
  code: string;
  label: string;
}

/** The first choice of the status page. */
export const MAIN_STATUSES: StatusChoice[] = [
  { code: 'I', label: 'common.labels.individual_user' },
  { code: 'H', label: 'common.labels.huf_user' },
  { code: 'O', label: 'common.labels.others' },
];

/** The second choice, under "Others". */
export const OTHER_STATUSES: StatusChoice[] = [
  { code: '7', label: 'common.addn_text.companyMessage1' },
  { code: '14', label: 'common.addn_text.matRadiobutton1Message1' },
  { code: '10', label: 'common.addn_text.matRadiobuttonMessage3' },
  { code: '2', label: 'common.addn_text.matRadiobuttonMessage5' },
  { code: '1', label: 'common.addn_text.matRadiobuttonMessage6' },
  { code: '9', label: 'common.addn_text.matRadiobuttonMessage7' },
];

/** The forms offered to a status, ascending ("ITR1" .. "ITR7"). */
export function formsOfferedFor(status: unknown): string[] {
  const s = String(status ?? '');
  const n = (() => {
    if (s === 'I' || s === 'IND') return [1, 2, 3, 4];
    if (s === 'H' || s === 'HUF') return [2, 3, 4];
    if (s === '1' || s === '10') return [4, 5];
    if (s === '2' || s === '14' || s === '9') return [5, 7];
    if (s === '7') return [6, 7];
    return [1, 2, 3, 4, 5, 6, 7];
  })();
  return n.map((i) => `ITR${i}`);
}

const ITR7_STATUS: Record<string, string> = { '2': '4', '9': '6', '14': '5' };
const ITR5_STATUS: Record<string, string> = { F: '1', '4': '2', '6': '9', '5': '14' };

/** The status code stored once the user proceeds with a form. */
export function statusAfterForm(form: string, status: unknown): string {
  const s = String(status ?? '');
  if (form === 'ITR7' && s in ITR7_STATUS) return ITR7_STATUS[s];
  if (form === 'ITR5' && s in ITR5_STATUS) return ITR5_STATUS[s];
  if (form === 'ITR4' && s === '1') return 'F';
  return s;
}

/** The forms this installation has pages for. */
export const SERVED_FORMS = ['ITR1', 'ITR2', 'ITR3', 'ITR4'];

export const isServedForm = (form: unknown) => SERVED_FORMS.includes(String(form ?? ''));

function parse(text: unknown): any {
  try {
    const v = JSON.parse(String(text ?? ''));
    return v && typeof v === 'object' ? v : undefined;
  } catch {
    return undefined;
  }
}

/**
 * The pre-fill text with its verification capacity label replaced by the
 * capacity code. A text that does not parse is handed back unchanged.
 */
export function rewritePrefillCapacity(prefillText: unknown, selectedITR: unknown): string {
  const doc = parse(prefillText);
  if (!doc) return String(prefillText ?? '');
  const v = doc.verification;
  if (v && typeof v === 'object' && typeof v.capacity === 'string') {
    let code = capacityCodeOf(v.capacity);
    if (selectedITR === 'ITR7' && code === 'R') code = 'RE';
    v.capacity = code;
  }
  return JSON.stringify(doc);
}

/** The status preselected from the pre-fill: "" when it names none. */
export function preselectedStatus(prefillText: unknown): string {
  const status = parse(prefillText)?.personalInfo?.status;
  if (status === undefined || status === null) return '';
  const s = String(status);
  return s === 'I' || s === 'H' || s === 'O' ? s : 'I';
}

/** Whether the status page's "Proceed" may be used. */
export function canProceedWithStatus(main: string, other: string): boolean {
  if (main === 'I' || main === 'H') return true;
  return main === 'O' && OTHER_STATUSES.some((s) => s.code === other);
}

/** Whether any object of the document has an own key `infoCode`. */
export function hasInfoCode(node: unknown): boolean {
  if (Array.isArray(node)) return node.some(hasInfoCode);
  if (!node || typeof node !== 'object') return false;
  if (Object.prototype.hasOwnProperty.call(node, 'infoCode')) return true;
  return Object.values(node as object).some(hasInfoCode);
}

export interface CapitalGainsRow {
  SNo: number;
  informationDescription: string;
  Property_Address: string;
  transactionAmount: number;
}

/** The five largest property transactions of the pre-fill, for the capital-gains notice. */
export function capitalGainsRows(doc: any): CapitalGainsRow[] {
  const list = doc?.insights?.capitalGains?.propertyDetails;
  if (!Array.isArray(list)) return [];
  const amount = (e: any) => (typeof e?.transactionAmount === 'number' ? e.transactionAmount : Number(e?.transactionAmount) || 0);
  return [...list]
    .sort((a, b) => amount(b) - amount(a))
    .slice(0, 5)
    .map((e, i) => {
      const a = e?.addressDetailWithZipCode ?? {};
      const part = (v: unknown) => (v === undefined || v === null ? '' : String(v));
      return {
        SNo: i + 1,
        informationDescription: part(e?.infoCode),
        Property_Address: [part(a.addrDetail), part(a.stateCode), part(a.pinCode)].join('\n'),
        transactionAmount: amount(e),
      };
    });
}

export function parsePrefill(text: unknown): any {
  return parse(text);
}
