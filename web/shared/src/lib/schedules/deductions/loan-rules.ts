// The change and save checks of a loan table's rows (80E, 80EE, 80EEA, 80EEB), over the
// shared predicates; each form passes its row ids and its own message texts.
import { messagesOf } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { loanAmountRefusal, loanDateOutside, type LoanSection } from './checks';
import type { DeductionCheckParams } from './sections';

/** The loan schedules as the returns name them: rows, interest cell and total. */
export const LOAN_SCHEDULE_IDS = {
  '80E': { schedule: 'Schedule80E', rows: 'Schedule80E.Schedule80EDtls', interest: 'Interest80E', total: 'Schedule80E.TotalInterest80E' },
  '80EE': { schedule: 'Schedule80EE', rows: 'Schedule80EE.Schedule80EEDtls', interest: 'Interest80EE', total: 'Schedule80EE.TotalInterest80EE' },
  '80EEA': { schedule: 'Schedule80EEA', rows: 'Schedule80EEA.Schedule80EEADtls', interest: 'Interest80EEA', total: 'Schedule80EEA.TotalInterest80EEA' },
  '80EEB': { schedule: 'Schedule80EEB', rows: 'Schedule80EEB.Schedule80EEBDtls', interest: 'Interest80EEB', total: 'Schedule80EEB.TotalInterest80EEB' },
} as const;

/** A lender's name of 80EE, 80EEA and 80EEB: letters, digits and blanks. */
export const LENDER_NAME_PLAIN = '[A-Za-z0-9 ]+';

/** The message of a loan account number that is not of the loan-account form. */
export const loanAccountPatternText = (section: string) => `Please enter a valid Loan Account number of the Bank/ Institution in schedule ${section}`;

/** The loan sections as the Hindi form writes them. */
export const LOAN_SECTIONS_HINDI: Readonly<Record<LoanSection, string>> = { '80E': '80ङ', '80EE': '80ङङ', '80EEA': '80ङङक', '80EEB': '80ङङख' };
/** That message in Hindi. */
export const loanAccountPatternHindi = (section: LoanSection) => `कृपया अनुसूची ${LOAN_SECTIONS_HINDI[section]} में बैंक/संस्था की मान्य ऋण खाता संख्या दर्ज करें`;
/** The four sections' messages, by their English text. */
export const LOAN_ACCOUNT_PATTERN_HINDI: Readonly<Record<string, string>> = Object.fromEntries(
  (Object.keys(LOAN_SECTIONS_HINDI) as LoanSection[]).map((s) => [loanAccountPatternText(s), loanAccountPatternHindi(s)]),
);

export interface LoanRowTexts {
  /** The date outside the section's window. */
  date: string;
  /** The loan amount not above 0. */
  loan: string;
  /** The interest not above 0. */
  interest: string;
  /** The loan amount above 80EE's cap. */
  loanCap: string;
}

/** Rules of one loan table's date, loan amount and interest cells (`rows` the table's id, `interest` its interest cell). */
export function loanRowRules(
  ctx: FormRuleContext, section: LoanSection, table: { rows: string; interest: string }, texts: LoanRowTexts,
  params: Pick<DeductionCheckParams, 'loanWindows' | 'eeLoanCap'>,
): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const date = `${table.rows}.DateofLoan`;
  const loan = `${table.rows}.TotalLoanAmt`;
  const interest = `${table.rows}.${table.interest}`;
  const loanRefusal = (v: unknown) => {
    const why = loanAmountRefusal(section, num(v), params);
    return why === 'notPositive' ? texts.loan : why === 'aboveCap' ? texts.loanCap : undefined;
  };
  return {
    [date]: { checks: (e) => (loanDateOutside(section, str(e.value), params) ? m.error(date, texts.date) : undefined) },
    [loan]: {
      checks: (e) => { const t = loanRefusal(e.value); return t ? m.error(loan, t) : undefined; },
      saveValidation: (e) => { const t = loanRefusal(e.value); return t ? m.saveError(loan, t) : ''; },
    },
    [interest]: {
      checks: (e) => (num(e.value) <= 0 ? m.error(interest, texts.interest) : undefined),
      saveValidation: (e) => (num(e.value) <= 0 ? m.saveError(interest, texts.interest) : ''),
    },
  };
}
