// The schedule questions of ITR-2 and ITR-3: which sections and questions
// are shown, and what their answers write into the return record.

import type { AnsweredRegimes } from '../return-facts/regime';

export type Section = 'GeneralInfo' | 'SalaryExemption' | 'Business' | 'Deduction';
export type YN = 'Y' | 'N';
export type Read = (id: string) => unknown;

const FS2 = 'PartA_GEN1.FilingStatus';

/** Sections in page order, by form and status ("I" individual, "H" HUF). */
export function sectionsFor(formId: string, status: string): Section[] {
  const huf = status === 'H';
  if (formId === 'ITR2') return huf ? ['GeneralInfo', 'Deduction'] : ['GeneralInfo', 'SalaryExemption', 'Deduction'];
  if (formId === 'ITR3') return huf ? ['GeneralInfo', 'Deduction', 'Business'] : ['GeneralInfo', 'SalaryExemption', 'Business', 'Deduction'];
  return [];
}

export function sectionElementId(formId: string, s: Section): string {
  switch (s) {
    case 'GeneralInfo':
      return formId === 'ITR2' ? 'PartA_GEN1.FilingStatus' : 'Personal_Information.FilingStatus';
    case 'SalaryExemption':
      return ALLOWANCE_LIST;
    case 'Business':
      return 'Business';
    case 'Deduction':
      return DEDUCTIONS;
  }
}

export const sectionLabel = (s: Section) => `common.labels.${s.toLowerCase()}`;

/** The regimes the answers choose, as the questions see them (before the return section weighs in). */
export type RegimeFlags = AnsweredRegimes;

// ---- General Info -------------------------------------------------------

/** Record member of each general question (under PartA_GEN1.FilingStatus). */
export function generalInfoMember(formId: string, q: number): string {
  const m: Record<number, string> = {
    1: 'IncFrmBusOrProf',
    2: 'Form10IEAEarlierAYOldRegime',
    3: 'F10IEAEarlierAYNewRegime',
    4: formId === 'ITR2' ? 'OptOutNewTaxRegime' : 'OptOldRegimeCurrAY',
    5: 'F10IEACurrAYOldRegime',
    6: 'F10IEACurrAYNewRegime',
  };
  return m[q];
}

export const generalInfoId = (formId: string, q: number) => `${FS2}.${generalInfoMember(formId, q)}`;

/** The ITR-3 members that the page removes when it leaves them unanswered. */
export const ITR3_GENERAL_MEMBERS = [1, 2, 3, 4, 5, 6].map((q) => generalInfoMember('ITR3', q));

export type GeneralAnswers = Partial<Record<number, YN>>;

/** Shown questions in page order; a hidden question counts as unanswered. */
export function generalInfoShown(formId: string, a: GeneralAnswers): number[] {
  if (formId === 'ITR2') return [4];
  const shown = [1];
  if (a[1] === 'Y') shown.push(2);
  if (a[1] === 'Y' && a[2] === 'Y') shown.push(3);
  if (a[1] === 'N') shown.push(4);
  if (a[1] === 'Y' && a[2] === 'N') shown.push(5);
  if (a[1] === 'Y' && a[2] === 'Y' && a[3] === 'N') shown.push(6);
  return shown;
}

const OLD_NOTE = 'common.labels.old_regime_applicable';
const NEW_NOTE = 'common.labels.new_regime_applicable';

/** The regime note shown under a general question for its answer. */
export function generalInfoNote(q: number, answer: YN | undefined): string {
  if (q === 3 && answer === 'Y') return NEW_NOTE;
  if (q === 5) return answer === 'Y' ? OLD_NOTE : answer === 'N' ? NEW_NOTE : '';
  if (q === 6) return answer === 'Y' ? NEW_NOTE : answer === 'N' ? OLD_NOTE : '';
  return '';
}

/** Writes of the section's answers; for ITR-3, removal of what the page left unanswered. */
export function generalInfoSave(formId: string, a: GeneralAnswers): { write: Array<[string, YN]>; remove: string[] } {
  const shown = generalInfoShown(formId, a);
  const write: Array<[string, YN]> = [];
  for (const q of shown) {
    const v = a[q];
    if (v) write.push([generalInfoId(formId, q), v]);
  }
  const answered = new Set(write.map(([id]) => id));
  const remove = formId === 'ITR3' ? ITR3_GENERAL_MEMBERS.map((m) => `${FS2}.${m}`).filter((id) => !answered.has(id)) : [];
  return { write, remove };
}

// ---- Salary Exemption ---------------------------------------------------

export const ALLOWANCE_LIST = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';

export interface AllowanceQuestion {
  q: number;
  code: string;
  when: 'old' | 'new';
  /** House rent: Metro / Non Metro before the amount. */
  metro?: boolean;
}

export const ALLOWANCE_QUESTIONS: AllowanceQuestion[] = [
  { q: 0, code: '10(14)(i)', when: 'old' },
  { q: 1, code: '10(14)(ii)', when: 'old' },
  { q: 2, code: '10(13A)', when: 'old', metro: true },
  { q: 3, code: '10(5)', when: 'old' },
  { q: 4, code: '10(14)(i)(115BAC)', when: 'new' },
  { q: 5, code: '10(14)(ii)(115BAC)', when: 'new' },
  { q: 6, code: '10(17)', when: 'old' },
  { q: 7, code: 'EIC', when: 'old' },
];

/** The table of question 51, one amount row per code. */
export const OTHER_EXEMPTION_CODES = ['10(7)', '10(10)', '10(6)', '10(10B)(i)', '10(10C)', '10(10A)', '10(10AA)', '10(10B)(ii)', '10(10CC)'];

/** Shown allowance questions in page order; 51 always. */
export function salaryShown(r: RegimeFlags): number[] {
  return [...ALLOWANCE_QUESTIONS.filter((a) => (a.when === 'old' ? r.old : r.new)).map((a) => a.q), 51];
}

export interface AllowanceEntry {
  SalNatureDesc: string;
  SalOthAmount: number | string;
  [k: string]: unknown;
}

export interface AllowanceBinding {
  code: string;
  answer: YN;
  index: number;
  amount: number | string | '';
}

const amountOf = (v: unknown) => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

/**
 * The answer and list position of each code on the page: an entry found gives
 * Yes unless its amount is 0; a missing code gives No and the next new position.
 */
export function bindAllowances(list: AllowanceEntry[], codes: string[]): AllowanceBinding[] {
  let next = list.length;
  return codes.map((code) => {
    const i = list.findIndex((e) => e.SalNatureDesc === code);
    if (i < 0) return { code, answer: 'N', index: next++, amount: '' };
    return { code, answer: amountOf(list[i].SalOthAmount) !== 0 ? 'Y' : 'N', index: i, amount: list[i].SalOthAmount };
  });
}

/** Question 51 shows Yes when any entry has an amount above 0. */
export const otherExemptionYes = (list: AllowanceEntry[]) => list.some((e) => amountOf(e.SalOthAmount) > 0);

/** Existing entries of codes not shown on the page, then the collected ones with an amount above 0. */
export function rebuildAllowances(existing: AllowanceEntry[], codesOnPage: string[], collected: Array<{ code: string; amount: unknown }>): AllowanceEntry[] {
  const shown = new Set(codesOnPage);
  return [
    ...existing.filter((e) => !shown.has(e.SalNatureDesc)),
    ...collected.filter((c) => amountOf(c.amount) > 0).map((c) => ({ SalNatureDesc: c.code, SalOthAmount: amountOf(c.amount) })),
  ];
}

// ---- Deduction ----------------------------------------------------------

export const DEDUCTIONS = 'ScheduleVIA.UsrDeductUndChapVIA';

export interface DeductionQuestion {
  q: number;
  /** Shown when this schedule or field is available, or the old regime holds. */
  when: { available?: string } | 'old';
  /** The amount's member under ScheduleVIA.UsrDeductUndChapVIA. */
  amount?: string;
  /** The table rows' members. */
  rows?: string[];
  /** A note shown while the answer is Yes. */
  yesNote?: boolean;
}

export const INDIVIDUAL_DEDUCTIONS: DeductionQuestion[] = [
  { q: 27, when: { available: 'Schedule80G' }, yesNote: true },
  { q: 37, when: { available: 'Schedule80GGC' }, yesNote: true },
  { q: 38, when: { available: 'Schedule80U' }, yesNote: true },
  { q: 39, when: { available: 'Schedule80DD' }, yesNote: true },
  { q: 28, when: { available: 'Schedule80GGA' }, yesNote: true },
  { q: 29, when: { available: 'Schedule80GG' }, yesNote: true },
  { q: 30, when: { available: 'Schedule80C' }, amount: 'Section80C' },
  { q: 31, when: { available: 'Schedule80D' }, yesNote: true },
  { q: 32, when: { available: 'Schedule80E' }, amount: 'Section80E' },
  { q: 33, when: { available: `${DEDUCTIONS}.Section80CCDEmployer` }, amount: 'Section80CCDEmployer' },
  { q: 34, when: 'old', amount: 'Section80TTA' },
  { q: 35, when: 'old', amount: 'Section80TTB' },
  { q: 40, when: { available: `${DEDUCTIONS}.AnyOthSec80CCH` }, amount: 'AnyOthSec80CCH' },
  { q: 36, when: 'old', rows: ['Section80CCC', 'Section80CCDEmployeeOrSE', 'Section80CCD1B', 'Section80DDB', 'Section80EE', 'Section80EEA', 'Section80EEB'] },
];

export const HUF_DEDUCTIONS: DeductionQuestion[] = [
  { q: 83, when: { available: 'Schedule80C' }, amount: 'Section80C' },
  { q: 84, when: { available: 'Schedule80D' }, yesNote: true },
  { q: 85, when: 'old', rows: ['Section80DD', 'Section80DDB', 'Section80GGC', 'Section80TTA'] },
];

export function deductionQuestions(status: string): DeductionQuestion[] {
  return status === 'H' ? HUF_DEDUCTIONS : INDIVIDUAL_DEDUCTIONS;
}

export function deductionShown(list: DeductionQuestion[], r: RegimeFlags, available: (id: string) => boolean): DeductionQuestion[] {
  return list.filter((d) => (d.when === 'old' ? r.old : available(d.when.available!)));
}

/** The rows of the other-deductions table on show: the first 5 until "Show More". */
export const visibleRows = (rows: string[], showAll: boolean) => (showAll ? rows : rows.slice(0, 5));

export interface DeductionAnswer {
  q: DeductionQuestion;
  answer?: YN;
  amount?: unknown;
  rowAmounts?: Record<string, unknown>;
}

/**
 * Amounts to write: a question's amount only when answered Yes and above 0;
 * a table row's amount when above 0. Nothing is removed: a No leaves an
 * amount stored earlier in place.
 */
export function deductionWrites(answers: DeductionAnswer[]): Array<[string, number]> {
  const out: Array<[string, number]> = [];
  for (const a of answers) {
    if (a.q.amount && a.answer === 'Y' && amountOf(a.amount) > 0) out.push([`${DEDUCTIONS}.${a.q.amount}`, amountOf(a.amount)]);
    for (const [m, v] of Object.entries(a.rowAmounts ?? {})) if (amountOf(v) > 0) out.push([`${DEDUCTIONS}.${m}`, amountOf(v)]);
  }
  return out;
}

// ---- Moving between sections ---------------------------------------------

/** The next (step 1) or previous (step -1) section that shows a question; -1 when none. */
export function nextSection(sections: Section[], at: number, step: 1 | -1, hasShown: (s: Section) => boolean): number {
  for (let i = at + step; i >= 0 && i < sections.length; i += step) if (hasShown(sections[i])) return i;
  return -1;
}
