// Change and save checks of ITR-3's deduction schedules over the shared predicates.
import { form10IARules } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowValue, type Row } from 'orvane-shared/lib/form-kit/values';
import {
  checkUpsExceed, houseLoanCheckApplies, loansMatch24b, sameAsTaxpayer,
} from 'orvane-shared/lib/schedules/deductions/checks';
import { loanRowRules } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { DEDUCTION_CHECKS_2026_27 as P } from 'orvane-shared/lib/schedules/year-2026-27';
import { BLOCKS, CHECK_UPS, DISABILITY, factsOf, GEN, HOUSE, insurerRows, LOAN_KEYS, LOANS, PARENTS_FLAG, SELF_FLAG, STAMP_VALUE, type Reader } from './ids';
import { DEDUCTION_TEXTS as T, LOAN_TEXTS } from './texts';

/** The 24(b) figures of Schedule HP's properties. */
export function houseLoans(r: Reader) {
  const properties = r.rows(HOUSE.properties);
  return {
    borrowedCapital: properties.reduce((s, p) => s + rowNum(p, HOUSE.interest), 0),
    interest24b: properties.reduce((s, p) => s + rowNum(p, HOUSE.total24b), 0),
    loans: properties.flatMap((p) => {
      const v = rowValue(p, HOUSE.loans);
      return Array.isArray(v) ? (v as Row[]) : [];
    }),
  };
}

/** Whether the 24(b) tie of 80EE (or 80EEA) applies: its rows, none in the other, 24(b) interest, not an HUF or the new regime. */
export function houseLoanTieApplies(r: Reader, own: '80EE' | '80EEA'): boolean {
  const f = factsOf(r);
  return houseLoanCheckApplies({
    huf: f.huf, regime: f.newRegime ? 'new' : 'old', interest24b: houseLoans(r).interest24b,
    ownRows: r.rows(LOANS[own].rows).length, otherRows: r.rows(LOANS[own === '80EE' ? '80EEA' : '80EE'].rows).length,
  });
}

export function deductionScheduleChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};

  // 80D: the senior flags, the check-ups together, the insurers' amounts.
  out[PARENTS_FLAG] = { checks: (e) => (str(e.value) === 'N' && r.s(SELF_FLAG) === 'Y' ? m.error(PARENTS_FLAG, T.parentsNotSenior) : undefined) };
  for (const id of CHECK_UPS) {
    const together = (v: unknown) => checkUpsExceed(CHECK_UPS.map((c) => (c === id ? num(v) : r.n(c))), P);
    out[id] = { checks: (e) => (together(e.value) ? m.error(id, T.checkUps) : undefined) };
  }
  for (const b of BLOCKS) {
    const id = `${insurerRows(b)}.HealthInsAmt`;
    out[id] = { checks: (e) => (str(e.value) !== '' && num(e.value) <= 0 ? m.error(id, T.premiumNotPositive(b.label)) : undefined) };
  }

  // 80DD and 80U: the dependant against the taxpayer, Form 10IA by type and date.
  const dd = DISABILITY.dd;
  out[`${dd}.DependentPan`] = { checks: (e) => (sameAsTaxpayer(str(e.value), r.s(GEN.pan)) ? m.error(`${dd}.DependentPan`, T.ddPanSame) : undefined) };
  out[`${dd}.DependentAadhaar`] = {
    checks: (e) => (sameAsTaxpayer(str(e.value), r.s(GEN.aadhaar)) ? m.error(`${dd}.DependentAadhaar`, T.ddAadhaarSame) : undefined),
  };
  const form10IA = (afterToday: string, dateType2: string) => ({ sameAck: T.sameForm10IA, ackType2: T.ackType2, afterToday, dateType2 });
  Object.assign(out, form10IARules(ctx, r, {
    [DISABILITY.dd]: form10IA(T.ddDateAfterToday, T.ddDateType2),
    [DISABILITY.u]: form10IA(T.uDateAfterToday, T.uDateType2),
  }));

  // The loan rows.
  for (const k of LOAN_KEYS) Object.assign(out, loanRowRules(ctx, k, LOANS[k], { ...LOAN_TEXTS[k], loanCap: T.eeLoanCap }, P));
  out[STAMP_VALUE] = {
    checks: (e) => (num(e.value) > 0 && r.rows(LOANS['80EEA'].rows).length === 0 ? m.error(STAMP_VALUE, T.stampWithoutLoans) : undefined),
  };

  // 80EE and 80EEA: not together, and only once 24(b) is exhausted by the loans it lists.
  // An imported return may hold both; the page then names the conflict on change and on save.
  const together = () => r.rows(LOANS['80EEA'].rows).length > 0 && r.rows(LOANS['80EE'].rows).length > 0;
  out[LOANS['80EE'].schedule] = {
    checks: () => (together() ? m.error(LOANS['80EE'].schedule, T.eeWithEea) : undefined),
    saveValidation: () => (together() ? m.saveError(LOANS['80EE'].schedule, T.eeWithEea) : ''),
  };
  const houseLoanRule = (own: '80EE' | '80EEA', change: string, save: string): RuleOverrides => ({
    checks: (e) => (num(e.value) > 0 && houseLoans(r).borrowedCapital <= 0 ? m.error(LOANS[own].total, change) : undefined),
    saveValidation: () =>
      houseLoanTieApplies(r, own) && !loansMatch24b(r.rows(LOANS[own].rows), houseLoans(r).loans, 'anyPair') ? m.saveError(LOANS[own].total, save) : '',
  });
  out[LOANS['80EE'].total] = houseLoanRule('80EE', T.ee24b, T.ee24bLoans);
  out[LOANS['80EEA'].total] = { ...houseLoanRule('80EEA', T.eea24b, T.eea24bLoans), isMandatory: () => houseLoanTieApplies(r, '80EEA') };
  return out;
}
