// Checks of the property rows of Schedule CG (A1 and B1) that both individual
// returns make alike; each form gives its texts and where a check sits.
import type { FieldElement } from '../../engine/types';
import { CG_DATES_2026_27 as DATES } from '../../schedules/year-2026-27';
import { deductionsWithoutConsideration } from '../../schedules/capital-gains';
import { messagesOf, rowPrefix } from '../check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../rule-kit';

interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): unknown[];
}

/** The concrete id of a sibling cell in the element's own row. */
export const siblingOf = (e: FieldElement, name: string) => `${e.name.slice(0, e.name.lastIndexOf('.') + 1)}${name}`;

export interface A1PurchaseTexts {
  before2001: string;
  afterYear: string;
  afterToday: string;
}

/** A1's date of purchase: from 1 April 2001, within the year and not after today; an empty date waits for its mandatory check. */
export function a1PurchaseCheck(ctx: FormRuleContext, t: A1PurchaseTexts) {
  const m = messagesOf(ctx);
  const today = () => str(ctx.globals.get('systemDate'));
  return (e: FieldElement) => {
    const d = str(e.value);
    if (d === '') return undefined;
    if (d < DATES.indexFrom) return m.error(e.name, t.before2001);
    if (d > DATES.yearTo) return m.error(e.name, t.afterYear);
    return today() !== '' && d > today() ? m.error(e.name, t.afterToday) : undefined;
  };
}

/** A row's section 48 deductions without a consideration to set them against block the save. */
export const deductionsCheck = (ctx: FormRuleContext, r: Reader, text: string): RuleOverrides => ({
  saveValidation: (e) =>
    deductionsWithoutConsideration(num(e.value), r.n(siblingOf(e, 'FullConsideration50C'))) ? messagesOf(ctx).saveError(e.name, text) : '',
});

/** A property sold for a consideration names at least one buyer (a name of blanks is none); the check sits on `at` below the row. */
export const buyerNamedCheck = (ctx: FormRuleContext, r: Reader, table: string, text: string): RuleOverrides => ({
  saveValidation: (e) => {
    const row = rowPrefix(e.name, table);
    if (row === undefined || r.n(`${row}.FullConsideration50C`) <= 0) return '';
    const list = `${row}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
    const named = r.rows(list).some((_, i) => r.s(`${list}.${i}.NameOfBuyer`).trim() !== '');
    return named ? '' : messagesOf(ctx).saveError(e.name, text);
  },
});

/** The buyers' shares of a property add up to 100 %; the cell checked counts with the value being entered. */
export const buyerSharesCheck = (ctx: FormRuleContext, r: Reader, text: string): RuleOverrides => ({
  saveValidation: (e) => {
    const table = e.name.slice(0, e.name.lastIndexOf('.', e.name.lastIndexOf('.') - 1));
    const total = r.rows(table).reduce((s: number, _, i) => {
      const id = `${table}.${i}.PercentageShare`;
      return s + (id === e.name ? num(e.value) : r.n(id));
    }, 0);
    return Math.abs(total - 100) > 1e-9 ? messagesOf(ctx).saveError(e.name, text) : '';
  },
});

/** A buyer's Aadhaar number of zeros only or ones only is refused. */
export const aadhaarCheck = (ctx: FormRuleContext, text: string): RuleOverrides => ({
  checks: (e) => (/^(0{12}|1{12})$/.test(str(e.value)) ? messagesOf(ctx).error(e.name, text) : undefined),
});
