// The regime a return is taxed in, asked once for every rule of every form.
// A form gives the ids of its regime answers; the answers mean the same on
// each form ("Y" to the old-regime question chooses it, a Form 10-IEA for the
// old regime chooses it, one re-entering the new regime leaves it).
import type { Regime } from '../tax/age';

/** Reads a field's answer ("Y", "N", a code or ""): a reader function, or the rules' readers themselves. */
export type Answer = ((id: string) => string) | { s(id: string): string };

export const readerOf = (answer: Answer): ((id: string) => string) => (typeof answer === 'function' ? answer : (id) => answer.s(id));

export interface RegimeIds {
  /** The direct question "opt for the old regime?" ("Y" old, "N" new), where the form asks it. */
  optOld?: string;
  /** Form 10-IEA furnished in time this year for the old regime. */
  form10ieaCurrentOld?: string;
  /** New regime re-entered by a second Form 10-IEA for an earlier year. */
  form10ieaEarlierNew?: string;
  /** Form 10-IEA furnished this year re-entering the new regime. */
  form10ieaCurrentNew?: string;
  /** The section the return is filed under (12 is section 139(4), after the due date). */
  returnSection?: string;
  /**
   * Whether the return has business or professional income: the id of the
   * form's "Y"/"N" question, or the form's fixed answer when it asks none.
   */
  businessIncome: string | { always: boolean };
}

/**
 * A form's regime answers with the regime its schedules work in while the
 * answers choose none: forms differ there, and each says which, and why, in
 * its own line.
 */
export interface FormRegimeIds extends RegimeIds {
  unanswered: Regime;
}

/** Every id the regime of a return reads, for a rule's declared reads. */
export const regimeReads = (ids: RegimeIds): string[] =>
  [ids.optOld, ids.form10ieaCurrentOld, ids.form10ieaEarlierNew, ids.form10ieaCurrentNew, ids.returnSection, typeof ids.businessIncome === 'string' ? ids.businessIncome : undefined].filter(
    (id): id is string => !!id,
  );

const is = (answer: Answer, id: string | undefined, value: string) => !!id && readerOf(answer)(id) === value;

/** The answers choose the new regime (not the complement of the old test: an unanswered tree chooses none). */
export const answeredNew = (ids: RegimeIds, answer: Answer): boolean =>
  is(answer, ids.optOld, 'N') || is(answer, ids.form10ieaCurrentOld, 'N') || is(answer, ids.form10ieaEarlierNew, 'Y') || is(answer, ids.form10ieaCurrentNew, 'Y');

/** The answers choose the old regime. */
export const answeredOld = (ids: RegimeIds, answer: Answer): boolean =>
  is(answer, ids.optOld, 'Y') || is(answer, ids.form10ieaCurrentOld, 'Y') || is(answer, ids.form10ieaCurrentNew, 'N');

/** Which regimes the answers choose, before the return section weighs in (contradictory stored answers choose both). */
export interface AnsweredRegimes {
  old: boolean;
  new: boolean;
}

export const answeredRegimes = (ids: RegimeIds | undefined, answer: Answer): AnsweredRegimes =>
  ids ? { old: answeredOld(ids, answer), new: answeredNew(ids, answer) } : { old: false, new: false };

const hasBusinessIncome = (ids: RegimeIds, answer: Answer): boolean =>
  typeof ids.businessIncome === 'string' ? readerOf(answer)(ids.businessIncome) !== 'N' : ids.businessIncome.always;

/**
 * Section 115BAC(6): without business or professional income the old regime
 * can be chosen only in a return filed by the due date, so a belated return
 * (section 139(4)) without it is taxed in the new regime whatever was answered.
 */
export const belatedLeavesNoChoice = (ids: RegimeIds, answer: Answer): boolean =>
  is(answer, ids.returnSection, '12') && !hasBusinessIncome(ids, answer);

/** The regime the return is taxed in; none while the answers choose none. */
export function taxedRegime(ids: RegimeIds, answer: Answer): Regime | undefined {
  if (answeredNew(ids, answer) || belatedLeavesNoChoice(ids, answer)) return 'new';
  return answeredOld(ids, answer) ? 'old' : undefined;
}

export const isTaxedInNew = (ids: RegimeIds, answer: Answer): boolean => taxedRegime(ids, answer) === 'new';
export const isTaxedInOld = (ids: RegimeIds, answer: Answer): boolean => taxedRegime(ids, answer) === 'old';

/** The regime the form's schedules work in: the one the return is taxed in, or the form's own while the answers choose none. */
export const returnRegime = (ids: FormRegimeIds, answer: Answer): Regime => taxedRegime(ids, answer) ?? ids.unanswered;

/** The regime, the new one while the answers choose none (the default regime of section 115BAC). */
export const regimeOrDefault = (ids: RegimeIds, answer: Answer): Regime => (isTaxedInOld(ids, answer) ? 'old' : 'new');

/** The answers chose the old regime but the return is taxed in the new one: the notice on the question says why. */
export const oldAnswerOverruled = (ids: RegimeIds, answer: Answer): boolean => answeredOld(ids, answer) && belatedLeavesNoChoice(ids, answer);

const REGIMES = new Map<string, RegimeIds>();

/** The regime answers of the form being prepared, for what asks them outside its rules (the schedule questions). */
export function setReturnRegime(form: string, ids: RegimeIds | undefined): void {
  if (ids) REGIMES.set(form, ids);
  else REGIMES.delete(form);
}

/** The ids of a form's regime answers; none for a form that has not given them. */
export const returnRegimeIds = (form: string): RegimeIds | undefined => REGIMES.get(form);
