// The change and save checks of a loan table's rows (80E, 80EE, 80EEA, 80EEB), over the
// shared predicates; each form passes its row ids and its own message texts.
import { messagesOf } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { loanAmountRefusal, loanDateOutside, type LoanSection } from './checks';
import type { DeductionCheckParams } from './sections';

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
