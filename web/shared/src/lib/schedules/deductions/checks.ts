// The deduction schedules' checks as predicates: each says which refusal applies (or none);
// the form maps the answer to its own message and field.
import type { Regime } from '../../tax/age';
import { amount, code } from '../amounts';
import type { DeductionCheckParams } from './sections';

/** The preventive health check-ups of 80D (self, self senior, parents, parents senior) together exceed the cap. */
export function checkUpsExceed(checkUps: readonly number[], p: Pick<DeductionCheckParams, 'checkUpCap'>): boolean {
  const list = Array.isArray(checkUps) ? checkUps : [];
  return list.reduce((s, x) => s + amount(x), 0) > p.checkUpCap;
}

/** A dependant's PAN or Aadhaar equal to the taxpayer's (nothing given is no clash). */
export function sameAsTaxpayer(value: string, taxpayers: string): boolean {
  const v = code(value).toUpperCase();
  return v !== '' && v === code(taxpayers).toUpperCase();
}

/**
 * Form 10IA given while the type of disability is "2" (save): "date" for a filing date,
 * "ackNum" for an acknowledgement number, undefined when neither is refused.
 */
export function form10IARefusal(type: string, form10IADate: string, form10IAAckNum: string): 'date' | 'ackNum' | undefined {
  if (code(type) !== '2') return undefined;
  if (code(form10IADate) !== '') return 'date';
  if (code(form10IAAckNum) !== '') return 'ackNum';
  return undefined;
}

export type LoanSection = keyof DeductionCheckParams['loanWindows'];

/** A loan's date outside its section's window (an empty date is the mandatory check's business). */
export function loanDateOutside(section: LoanSection, date: string, p: Pick<DeductionCheckParams, 'loanWindows'>): boolean {
  const d = code(date);
  const w = p.loanWindows[section];
  if (d === '' || !w) return false;
  return (w.to !== '' && d > w.to) || (w.from !== '' && d < w.from) || !/^\d{4}-\d{2}-\d{2}$/.test(d);
}

/** A loan amount refused: "notPositive" at 0 or below, "aboveCap" above 80EE's cap. */
export function loanAmountRefusal(section: LoanSection, total: number, p: Pick<DeductionCheckParams, 'eeLoanCap'>): 'notPositive' | 'aboveCap' | undefined {
  const n = amount(total);
  if (n <= 0) return 'notPositive';
  return section === '80EE' && n > p.eeLoanCap ? 'aboveCap' : undefined;
}

/** The loan attributes that tie an 80EE or 80EEA loan to a 24(b) loan of house property. */
export const SAME_LOAN_FIELDS = ['LoanAccNoOfBankOrInstnRefNo', 'BankOrInstnName', 'DateofLoan', 'TotalLoanAmt'] as const;
export type LoanRow = Readonly<Record<string, unknown>>;

const cell = (r: LoanRow, f: string) => (r && typeof r === 'object' ? code(r[f] as string) : '');

/**
 * 80EE or 80EEA loans against the 24(b) loans, attribute by attribute. "everyRow": every
 * loan's every attribute equals that attribute of some 24(b) loan. "anyPair": for each
 * attribute some pair of loans agrees (the agreeing pairs need not be the same).
 */
export function loansMatch24b(
  loans: readonly LoanRow[], loans24b: readonly LoanRow[], rule: 'everyRow' | 'anyPair',
  fields: readonly string[] = SAME_LOAN_FIELDS,
): boolean {
  const mine = Array.isArray(loans) ? loans : [];
  const theirs = Array.isArray(loans24b) ? loans24b : [];
  const agree = (r: LoanRow, f: string) => theirs.some((l) => cell(l, f) !== '' && cell(l, f) === cell(r, f));
  if (rule === 'everyRow') return mine.every((r) => fields.every((f) => agree(r, f)));
  return fields.every((f) => mine.some((r) => agree(r, f)));
}

/**
 * Whether the save check of 80EE (or 80EEA) against the 24(b) loans applies: not an HUF,
 * the old regime, some property carrying 24(b) interest, rows in this schedule and none in the other.
 */
export function houseLoanCheckApplies(t: { huf: boolean; regime: Regime | undefined; interest24b: number; ownRows: number; otherRows: number }): boolean {
  return t?.huf !== true && t?.regime === 'old' && amount(t?.interest24b) > 0 && amount(t?.ownRows) > 0 && amount(t?.otherRows) === 0;
}
