// Change and save checks of the deduction schedules 80C to 80EEB, over the shared predicates.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { form10IARules } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { messagesOf, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowValue, type Row } from 'orvane-shared/lib/form-kit/values';
import {
  checkUpsExceed, houseLoanCheckApplies, loansMatch24b, sameAsTaxpayer,
} from 'orvane-shared/lib/schedules/deductions/checks';
import { SCHEDULE_VIA_CHECKS as P } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { loanRowRules } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { DEDUCTION_TEXTS as T } from '../../definition/messages-deductions';
import { factsOf } from '../schedule-via/ids';
import { C80, CHECK_UPS, DISABILITY, GEN, h80, HOUSE, INSURANCE_TABLES, insurerRows, LOANS, STAMP_VALUE, type LoanKey, type Reader } from './ids';

const LOAN_TEXTS: Record<LoanKey, { date: string; loan: string; interest: string }> = {
  '80E': { date: T.eDate, loan: T.loanPositive, interest: T.eInterest },
  '80EE': { date: T.eeDate, loan: T.eeLoan, interest: T.eeInterest },
  '80EEA': { date: T.eeaDate, loan: T.eeaLoan, interest: T.eeaInterest },
  '80EEB': { date: T.eebDate, loan: T.eebLoan, interest: T.eebInterest },
};

export function deductionScheduleChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  /** The other cells of the row a cell belongs to. */
  const rowOf = (e: FieldElement, table: string): Row => {
    const prefix = rowPrefix(e.name, table);
    const v = prefix ? ctx.getData(prefix) : undefined;
    return v && typeof v === 'object' ? (v as Row) : {};
  };

  // 80C: a number and an amount go together.
  const c80 = (cell: 'IdentificationNo' | 'Amount', other: 'IdentificationNo' | 'Amount', text: string) => {
    const id = `${C80.rows}.${cell}`;
    out[id] = {
      saveValidation: (e) => {
        const mine = cell === 'Amount' ? num(e.value) > 0 : str(e.value) !== '';
        const theirs = rowValue(rowOf(e, C80.rows), other);
        const given = other === 'Amount' ? num(theirs) > 0 : str(theirs) !== '';
        return !mine && given ? m.saveError(id, text) : '';
      },
    };
  };
  c80('IdentificationNo', 'Amount', T.c80Number);
  c80('Amount', 'IdentificationNo', T.c80Amount);

  // 80D.
  const parentsFlag = h80('ParentsSeniorCitizenFlag');
  out[parentsFlag] = { checks: (e) => (str(e.value) === 'N' && r.s(h80('SeniorCitizenFlag')) === 'Y' ? m.error(parentsFlag, T.parentsNotSenior) : undefined) };
  const checkUpsWith = (id: string, v: unknown) => checkUpsExceed(CHECK_UPS.map((c) => (c === id ? num(v) : r.n(c))), P);
  const [selfCU, selfSrCU, parentsCU, parentsSrCU] = CHECK_UPS;
  out[selfCU] = { saveValidation: (e) => (checkUpsWith(selfCU, e.value) ? m.saveError(selfCU, T.checkUps) : '') };
  out[parentsSrCU] = { checks: (e) => (checkUpsWith(parentsSrCU, e.value) ? m.error(parentsSrCU, T.checkUps) : undefined) };
  for (const id of [selfSrCU, parentsCU]) out[id] = { checks: (e) => (checkUpsWith(id, e.value) ? m.error(id, T.checkUpsCombined) : undefined) };
  for (const t of INSURANCE_TABLES) {
    const id = `${insurerRows(t.key)}.HealthInsAmt`;
    const text = T.insurance(t.label);
    out[id] = { checks: (e) => (num(e.value) <= 0 ? m.error(id, text) : undefined), saveValidation: (e) => (num(e.value) <= 0 ? m.saveError(id, text) : '') };
  }

  // 80DD and 80U.
  const form10IA = { sameAck: T.sameForm10IA, ackType2: T.form10IANumber, afterToday: T.afterToday, dateType2: T.form10IADate };
  Object.assign(out, form10IARules(ctx, r, { [DISABILITY.dd]: form10IA, [DISABILITY.u]: form10IA }));
  const dd = DISABILITY.dd;
  out[`${dd}.DependentPan`] = { checks: (e) => (sameAsTaxpayer(str(e.value), r.s(GEN.pan)) ? m.error(`${dd}.DependentPan`, T.dependentPan) : undefined) };
  out[`${dd}.DependentAadhaar`] = { checks: (e) => (sameAsTaxpayer(str(e.value), r.s(GEN.aadhaar)) ? m.error(`${dd}.DependentAadhaar`, T.dependentAadhaar) : undefined) };
  out[`${dd}.FormAckNum11A`] = { checksFirst: (e) => (str(e.value).length !== 15 ? m.error(`${dd}.FormAckNum11A`, T.ack11A) : undefined) };

  // The loan schedules.
  for (const [k, l] of Object.entries(LOANS) as Array<[LoanKey, (typeof LOANS)[LoanKey]]>) Object.assign(out, loanRowRules(ctx, k, l, { ...LOAN_TEXTS[k], loanCap: T.eeLoanCap }, P));
  out[STAMP_VALUE] = {
    checks: (e) => {
      if (num(e.value) > P.eeaStampCap) return m.error(STAMP_VALUE, T.eeaStampCap);
      return num(e.value) > 0 && r.rows(LOANS['80EEA'].rows).length === 0 ? m.error(STAMP_VALUE, T.eeaNoLoans) : undefined;
    },
  };

  // 80EE and 80EEA against the house-property loans under 24(b).
  const properties = () => r.rows(HOUSE.properties);
  const borrowedCapital = () => properties().reduce((s, p) => s + rowNum(p, HOUSE.interest), 0);
  const interest24b = () => properties().reduce((s, p) => s + rowNum(p, HOUSE.total24b), 0);
  const loans24b = () => properties().flatMap((p) => { const v = rowValue(p, HOUSE.loans); return Array.isArray(v) ? (v as Row[]) : []; });
  const houseLoanRule = (k: 'EE' | 'EEA', change: string, save: string): RuleOverrides => {
    const own = LOANS[k === 'EE' ? '80EE' : '80EEA'];
    const other = LOANS[k === 'EE' ? '80EEA' : '80EE'];
    const applies = () => houseLoanCheckApplies({
      huf: factsOf(r).huf, regime: factsOf(r).old ? 'old' : 'new', interest24b: interest24b(),
      ownRows: r.rows(own.rows).length, otherRows: r.rows(other.rows).length,
    });
    return {
      isMandatory: applies,
      checks: (e) => (num(e.value) > 0 && borrowedCapital() <= 0 ? m.error(own.total, change) : undefined),
      saveValidation: () => (applies() && !loansMatch24b(r.rows(own.rows), loans24b(), 'anyPair') ? m.saveError(own.total, save) : ''),
    };
  };
  out[LOANS['80EE'].total] = houseLoanRule('EE', T.ee24b, T.ee24bLoans('80EE'));
  out[LOANS['80EEA'].total] = houseLoanRule('EEA', T.eea24b, T.ee24bLoans('80EEA'));
  return out;
}
