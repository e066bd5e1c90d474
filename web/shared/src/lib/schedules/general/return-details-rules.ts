// The filing section's follow-up questions, for every form: the original
// return's receipt number and date (a revised or defective return) and the
// notice's number and date (a return filed in answer to one). Each is asked
// for its sections only, and a date lies between its earliest day and today.
// A return after condonation of delay (119(2)(b)) is warned of on the section.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';

export type ReturnDetailsFault = 'originalBefore' | 'originalAfter' | 'noticeBefore' | 'noticeAfter' | 'receiptDigits' | 'condonation';

/** The section of a return after condonation of delay. */
const CONDONATION = 20;

/** The stored "no date" of an imported return: not checked. */
const NO_DATE = '0001-01-01';

/** The sections that ask a pair of questions: shown, required and (where narrower) editable. */
export interface AskedBy {
  /** Without it the pair is always shown. */
  shown?: readonly number[];
  required: readonly number[];
  editable?: readonly number[];
  /** What a section that no longer asks leaves: the value goes once hidden or once not required (`stored`: only a stored one is removed). */
  clear?: { once: 'hidden' | 'notRequired'; stored?: boolean };
}

export interface ReturnDetailsSpec {
  /** With the section's id, a return after condonation of delay is warned of there. */
  ids: { receiptNo: string; origDate: string; noticeNo: string; noticeDate: string; section?: string };
  section: () => number;
  /** Today, as the page's working values hold it ("" where unknown: no upper bound). */
  today: () => string;
  original: AskedBy & { earliest: string; /** Sections whose receipt number is shown but comes from elsewhere. */ receiptLockedOn?: readonly number[] };
  notice: AskedBy & { earliest: string };
  /** The receipt number is fifteen digits. */
  receiptDigits?: boolean;
  say: Say<ReturnDetailsFault>;
}

export function returnDetailsRules(ctx: FormRuleContext, spec: ReturnDetailsSpec): Record<string, RuleOverrides> {
  const { say } = spec;
  const on = (codes: readonly number[]) => () => codes.includes(spec.section());
  const asked = (by: AskedBy): RuleOverrides => {
    const shown = by.shown ? on(by.shown) : () => true;
    const required = on(by.required);
    const rule: RuleOverrides = { isMandatory: required };
    if (by.shown) rule.isAvailable = shown;
    if (by.editable) rule.isEditable = on(by.editable);
    if (by.clear) {
      const kept = by.clear.once === 'hidden' ? shown : required;
      const keep = by.clear.stored;
      rule.Formula = (e) => (kept() || (keep && !stored(ctx, e.name)) ? undefined : FORMULA_DELETE);
    }
    return rule;
  };
  const window = (earliest: string, before: ReturnDetailsFault, after: ReturnDetailsFault) => (e: FieldElement) => {
    const d = str(e.value);
    if (d === NO_DATE) return undefined;
    if (d < earliest) return say.error(e.name, before);
    const today = spec.today();
    return today !== '' && d > today ? say.error(e.name, after) : undefined;
  };
  const { ids } = spec;
  const receipt = asked(spec.original);
  if (spec.original.receiptLockedOn) {
    const locked = on(spec.original.receiptLockedOn);
    receipt.isEditable = () => !locked();
  }
  if (spec.receiptDigits) receipt.checks = (e) => (!/^\d{0,15}$/.test(str(e.value)) ? say.error(e.name, 'receiptDigits') : undefined);
  return {
    ...(ids.section ? { [ids.section]: { checks: (e: FieldElement) => (num(e.value) === CONDONATION ? say.warning(e.name, 'condonation') : undefined) } } : {}),
    [ids.receiptNo]: receipt,
    [ids.origDate]: { ...asked(spec.original), checks: window(spec.original.earliest, 'originalBefore', 'originalAfter') },
    [ids.noticeNo]: asked(spec.notice),
    [ids.noticeDate]: { ...asked(spec.notice), checks: window(spec.notice.earliest, 'noticeBefore', 'noticeAfter') },
  };
}
