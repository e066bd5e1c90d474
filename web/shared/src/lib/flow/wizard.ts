// The help-me-select wizard without its page: questions by status, answers,
// the sections' lists, and the verdict rules of each question set.
import { WIZARD_HUF, WIZARD_INDIVIDUAL, WIZARD_OTHER, WizardQuestionRow } from './wizard-questions';
import { isServedForm, statusAfterForm } from './status-form';

export type WizardSet = 'Individual' | 'HUF' | 'Firm';

export interface WizardOption {
  option_name: string;
  text: string;
  option_value: string;
  action_item: string[];
  status: string;
  banner: string;
  continue_flag: boolean;
}

export interface WizardQuestion {
  id: number;
  std_field_id: string;
  section: number;
  question: string;
  text: string;
  type: 'dropdown';
  options: WizardOption[];
  neverAsked: boolean;
}

export const SECTION_WORDS = ['residential', 'general', 'business', 'income', 'other', 'misc'];
export const SECTION_KEYS = [
  'common.labels.SelectITRWizard_ResidentialStatus',
  'common.labels.SelectITRWizard_GeneralInformation',
  'common.labels.SelectITRWizard_BusinessDetails',
  'common.labels.SelectITRWizard_IncomeDetails',
  'common.labels.SelectITRWizard_Othersources',
  'common.labels.SelectITRWizard_Miscellaneous',
];

export const RESIDENTIAL_STATUS: Record<string, string> = {
  R: 'common.labels.SelectITRWizard_status_ROR',
  N: 'common.labels.SelectITRWizard_status_NOR',
  X: 'common.labels.SelectITRWizard_status_NR',
  E: 'common.labels.SelectITRWizard_status_RES',
};
export const UNKNOWN_STATUS = 'unknown';
export const ITR5_BANNER = 'common.labels.SelectITRWizardFirm_banner_itr5';

const FIRST: Record<WizardSet, number[]> = {
  Individual: [2, 10, 14, 25, 30, 32],
  HUF: [2, 11, 14, 25, 30, 32],
  Firm: [2, 36, 14, 25, 30, 32],
};

export function wizardSetOf(status: unknown): WizardSet {
  if (status === 'I') return 'Individual';
  if (status === 'H') return 'HUF';
  return 'Firm';
}

function build(set: WizardSet, rows: WizardQuestionRow[]): Map<number, WizardQuestion> {
  const out = new Map<number, WizardQuestion>();
  for (const [id, section, text, opts, mark] of rows) {
    const base = `common.labels.SelectITRWizard${set}_${SECTION_WORDS[section]}_${id}`;
    const optWord = set !== 'Firm' && section >= 4 ? 'question' : 'options';
    out.set(id, {
      id,
      std_field_id: `PRE-${id}`,
      section,
      question: `${base}_question`,
      text,
      type: 'dropdown',
      neverAsked: mark === 'never',
      options: opts.map(([shown, next, marks, value], i) => {
        const flags = marks.split(' ');
        const implied = flags.find((f) => f in RESIDENTIAL_STATUS);
        const leaves = flags.includes('C') || !next.startsWith('PRE-');
        return {
          option_name: `${base}_${optWord}_${i}_name`,
          text: shown,
          option_value: value ?? shown,
          action_item: [next.startsWith('PRE-') || next.startsWith('ITR-') ? next : next === 'end' ? '' : `RULE-${next}`],
          status: implied ? RESIDENTIAL_STATUS[implied] : section === 0 ? UNKNOWN_STATUS : '',
          banner: set === 'Firm' && next === 'ITR-5' ? ITR5_BANNER : '',
          continue_flag: leaves,
        };
      }),
    });
  }
  return out;
}

export const WIZARD_SETS: Record<WizardSet, Map<number, WizardQuestion>> = {
  Individual: build('Individual', WIZARD_INDIVIDUAL),
  HUF: build('HUF', WIZARD_HUF),
  Firm: build('Firm', WIZARD_OTHER),
};

type Answers = ReadonlyMap<number, string>;
const is = (a: Answers, v: string, ...ids: number[]) => ids.some((id) => a.get(id) === v);
const all = (a: Answers, v: string, ...ids: number[]) => ids.every((id) => a.get(id) === v);
const ROR = 'Resident and Ordinarily Resident (ROR)';

/** A verdict and the questions whose answers lead to it. */
export interface RuleFinding {
  form: number | null;
  because: number[];
}

const found = (form: number | null, because: number[] = []): RuleFinding => ({ form, because: form === null ? [] : because });
const answeredAs = (a: Answers, v: string, ...ids: number[]) => ids.filter((id) => a.get(id) === v);

/** The verdict of rule Y or rule N of a set, with the answers that decide it. */
export function ruleFinding(set: WizardSet, rule: 'Y' | 'N', a: Answers): RuleFinding {
  if (set === 'Individual') {
    if (rule === 'Y') {
      if (is(a, 'Yes', 17, 20, 23)) return found(3, answeredAs(a, 'Yes', 17, 20, 23));
      return all(a, 'No', 15, 18, 21) ? found(2, [15, 18, 21]) : found(null);
    }
    const general = [10, 11, 12, 13, 39];
    if (a.get(2) === ROR && is(a, 'Yes', 17, 20, 23) && all(a, 'No', ...general, 14, 41)) {
      return found(4, [2, ...answeredAs(a, 'Yes', 17, 20, 23), ...general, 14, 41]);
    }
    if (is(a, 'Yes', 17, 20, 23, 14) && is(a, 'Yes', ...general)) return found(3, [...answeredAs(a, 'Yes', 17, 20, 23, 14), ...answeredAs(a, 'Yes', ...general)]);
    if (is(a, 'Yes', ...general) && a.get(14) === 'No') return found(2, [...answeredAs(a, 'Yes', ...general), 14]);
    if (a.get(2) === 'Non Resident (NR)' || a.get(2) === 'Not Ordinarily Resident (NOR)') return found(2, [2]);
    if (a.get(2) === ROR) return found(1, [2]);
    return found(null);
  }
  if (set === 'HUF') {
    if (rule === 'Y') {
      if (is(a, 'Yes', 17, 23)) return found(3, answeredAs(a, 'Yes', 17, 23));
      return all(a, 'No', 15, 21) ? found(2, [15, 21]) : found(null);
    }
    if (a.get(2) === ROR && all(a, 'No', 11, 13, 14) && is(a, 'Yes', 17, 23)) return found(4, [2, 11, 13, 14, ...answeredAs(a, 'Yes', 17, 23)]);
    return a.get(14) === 'No' ? found(2, [14]) : found(3, a.has(14) ? [14] : []);
  }
  return found(null);
}

/** The verdict of rule Y or rule N of a set: a form number, or null. */
export function ruleVerdict(set: WizardSet, rule: 'Y' | 'N', a: Answers): number | null {
  return ruleFinding(set, rule, a).form;
}

/** One run of the wizard: the sections' lists, the answers and the verdict. */
export class WizardState {
  readonly set: WizardSet;
  readonly questions: Map<number, WizardQuestion>;
  readonly answers = new Map<number, string>();
  readonly lists: number[][];
  readonly mayLeave = [false, false, false, false, false, false];
  /** The option chosen per question, for the toggles. */
  readonly chosen = new Map<number, number>();
  readonly banners = new Map<number, string>();
  verdict: number | null = null;
  /** The questions whose answers lead to the verdict; empty without a verdict. */
  because: number[] = [];
  section = 0;
  residential = '';

  constructor(status: unknown) {
    this.set = wizardSetOf(status);
    this.questions = WIZARD_SETS[this.set];
    this.lists = FIRST[this.set].map((id) => [id]);
  }

  get sectionCount(): number {
    return this.lists.length;
  }

  shown(section = this.section): WizardQuestion[] {
    return this.lists[section].map((id) => this.questions.get(id)!);
  }

  get canContinue(): boolean {
    return this.mayLeave[this.section] || this.verdict !== null;
  }

  get showResidentialSummary(): boolean {
    return this.section === 0 && this.mayLeave[0] && !!this.residential && this.residential !== UNKNOWN_STATUS;
  }

  private inList(id: number, answer?: (v: string | undefined) => boolean): boolean {
    return this.lists[this.section].includes(id) && (!answer || answer(this.answers.get(id)));
  }

  /** The target of an answer, with the individual set's and the firms' exceptions. */
  private target(q: WizardQuestion, o: WizardOption): string {
    const a = this.answers;
    if (this.set === 'Individual') {
      if ((q.id === 4 && o.text === 'Less than 365 days') || (q.id === 5 && o.text === 'Less than 730 days')) {
        const citizen = a.get(7);
        return citizen === 'Person of Indian Origin' || citizen === 'Foreign Citizen' ? '' : 'PRE-37';
      }
      if (q.id === 28 && o.text === 'No') return '';
      if (q.id === 35 && o.text === 'Yes') {
        let t = 'PRE-36';
        if (this.inList(8, (v) => v !== 'No')) t = 'PRE-37';
        if (this.inList(9, (v) => v !== 'No')) t = 'PRE-36';
        return t;
      }
      if (q.id === 36 && o.text === 'No') return this.inList(7, (v) => v === 'Indian Citizen') ? 'PRE-37' : '';
    }
    if (this.set === 'Firm' && q.id === 21 && o.text === 'No' && a.get(15) === 'No' && a.get(18) === 'No') return 'ITR-5';
    return o.action_item[0];
  }

  /** Answers a question of the current section with the option at `index`. */
  answer(id: number, index: number): void {
    const list = this.lists[this.section];
    const at = list.indexOf(id);
    const q = this.questions.get(id);
    const o = q?.options[index];
    if (at < 0 || !q || !o) return;
    this.verdict = null;
    this.because = [];
    if (this.answers.has(id)) list.splice(at + 1);
    this.answers.set(id, o.option_value);
    this.chosen.set(id, index);
    this.mayLeave[this.section] = o.continue_flag;
    if (this.section === 0) this.residential = o.status;
    const t = this.target(q, o);
    const banner = t === 'ITR-5' && !(q.id === 21 && o.text === 'No') ? o.banner : '';
    this.banners.set(id, this.set === 'Firm' ? banner : '');
    if (t.startsWith('PRE-')) {
      const next = Number(t.slice(4));
      const nq = this.questions.get(next);
      if (nq && nq.section === this.section && !list.includes(next)) list.push(next);
    } else if (t.startsWith('ITR-')) {
      this.verdict = Number(t.slice(4));
      this.because = this.firmAtCarriages(q, o) ? [15, 18, id] : [id];
      this.mayLeave[this.section] = true;
    } else if (t.startsWith('RULE-')) {
      const f = ruleFinding(this.set, t.slice(5) as 'Y' | 'N', this.answers);
      this.verdict = f.form;
      this.because = f.form === null ? [] : [...f.because.filter((b) => b !== id), id];
      this.mayLeave[this.section] = true;
    }
  }

  /** A firm's PRE-21 "No" after neither business nor profession: ITR-5 by those answers together. */
  private firmAtCarriages(q: WizardQuestion, o: WizardOption): boolean {
    return this.set === 'Firm' && q.id === 21 && o.text === 'No';
  }

  /** The answers behind the verdict in the order they were asked: question and chosen option, as text keys. */
  reasons(): Array<{ id: number; question: string; answer: string }> {
    const asked = this.lists.flat();
    const order = (id: number) => (asked.includes(id) ? asked.indexOf(id) : asked.length + id);
    return [...new Set(this.because)]
      .filter((id) => this.chosen.has(id))
      .sort((x, y) => order(x) - order(y))
      .map((id) => {
        const q = this.questions.get(id)!;
        return { id, question: q.question, answer: q.options[this.chosen.get(id)!].option_name };
      });
  }

  /** "Continue": 'done' when the wizard is finished, else it moves to the next section. */
  continue(): 'done' | 'next' | 'blocked' {
    if (!this.canContinue) return 'blocked';
    if (this.section === this.sectionCount - 1 || this.verdict !== null) return 'done';
    this.section++;
    return 'next';
  }

  /** "Back": 'exit' in the first section, else to the previous section. */
  back(): 'exit' | 'prev' {
    if (this.section === 0) return 'exit';
    this.section--;
    return 'prev';
  }
}

export type VerdictOutcome =
  | { kind: 'form'; form: string; status: string }
  | { kind: 'notice'; key: string; params?: Record<string, string> };

export const NO_VERDICT_NOTICE = 'common.labels.SelectITRWizard_no_verdict';
export const NOT_SERVED_NOTICE = 'common.labels.SelectITRWizard_not_served';

/**
 * What a finished wizard leads to: the chosen form with its status, or a notice
 * when no form was found or the form is not one this installation files.
 * Non-individual answers choose ITR-4 like the form page would (a firm becomes "F").
 */
export function verdictOutcome(status: unknown, verdict: number | null): VerdictOutcome {
  if (verdict === null) return { kind: 'notice', key: NO_VERDICT_NOTICE };
  const form = `ITR${verdict}`;
  const s = String(status ?? '');
  const individual = s === 'I' || s === 'H';
  if (!isServedForm(form) || (!individual && form !== 'ITR4')) {
    return { kind: 'notice', key: NOT_SERVED_NOTICE, params: { form: `ITR-${verdict}` } };
  }
  return { kind: 'form', form, status: statusAfterForm(form, s) };
}
