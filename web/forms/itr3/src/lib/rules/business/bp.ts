// Schedule BP's arithmetic beyond the plain sums: the deemed profit of the
// non-resident sections, the agricultural balance, the head total and the
// set-off of a loss of section A against speculative and specified income.
import { num, str } from 'orvane-shared/lib/form-kit/rule-kit';

/**
 * Line 35 of a non-resident section: the net profits of all rows of that
 * section added, so that a second row is neither left in ordinary business
 * income nor outside the section's own treatment.
 */
export function nonResidentProfit(rows: ReadonlyArray<Record<string, unknown>>, section: string): number {
  return rows.filter((r) => str(r['Section']) === section).reduce((s, r) => s + num(r['NetProfit']), 0);
}

/** Line 38: the profit of the agricultural rules' activities not charged at 37a to 37e. */
export const agriculturalBalance = (ruleProfit4b: number, charged37: readonly number[]) =>
  Math.max(0, ruleProfit4b - charged37.reduce((s, x) => s + x, 0));

/** Line D: section A as it stands, B and C only when they are income. */
export const headIncome = (a37g: number, b42: number, c48: number) => a37g + Math.max(0, b42) + Math.max(0, c48);

export interface IntraHeadSetOff {
  loss: number;
  speculative: { income: number; setOff: number; after: number };
  specified: { income: number; setOff: number; after: number };
  totalSetOff: number;
  remaining: number;
}

/** Section E: a loss of A goes first against speculative, then against specified income. */
export function intraHeadSetOff(a37g: number, b42: number, c48: number): IntraHeadSetOff {
  const loss = Math.abs(Math.min(0, a37g));
  const specIncome = Math.max(0, b42);
  const specSetOff = Math.max(0, Math.min(loss, specIncome));
  const fiedIncome = Math.max(0, c48);
  const fiedSetOff = Math.max(0, Math.min(loss - specSetOff, fiedIncome));
  const totalSetOff = specSetOff + fiedSetOff;
  return {
    loss,
    speculative: { income: specIncome, setOff: specSetOff, after: Math.max(0, specIncome - specSetOff) },
    specified: { income: fiedIncome, setOff: fiedSetOff, after: Math.max(0, fiedIncome - fiedSetOff) },
    totalSetOff,
    remaining: Math.max(loss - totalSetOff, 0),
  };
}

/** Business codes that open 4b rows ii to v: rubber, coffee (two rows), tea. */
export const RULE_ROW_CODES: Record<string, string | undefined> = {
  ProfitFrmActCvrdUndrRule7: undefined,
  ProfitFrmActCvrdUndrRule7A: '01003',
  ProfitFrmActCvrdUndrRule7B1: '01002',
  ProfitFrmActCvrdUndrRule7B1A: '01002',
  ProfitFrmActCvrdUndrRule8: '01001',
};

/** Line 12ii: open to the power sector's codes, or to a return naming three or more businesses. */
export const POWER_CODES = ['05001', '06008'];
export const powerDepreciationOpen = (codes: readonly string[]) => codes.length > 2 || codes.some((c) => POWER_CODES.includes(c));

/** The dividends of 3d(i) and 5c(i) against the dividends credited to the accounts. */
export const dividendsExceed = (d3: number, d5c: number, credited: number) => d3 + d5c > credited;

/** Line 24e's least value: what Schedule ESR's rows debit beyond the deduction allowed. */
export const esrShortfall = (rows: ReadonlyArray<{ debited: number; allowable: number }>) =>
  rows.reduce((s, r) => s + Math.max(0, r.debited - r.allowable), 0);
