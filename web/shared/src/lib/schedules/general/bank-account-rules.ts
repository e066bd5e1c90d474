// The refund's bank accounts in India, for every form: the list must hold an
// account nominated for the refund and no "Others" account so nominated, an
// IFSC names its bank, and the bank's name follows a known IFSC.
import type { FieldElement } from '../../engine/types';
import { rowPrefix } from '../../form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { othersForRefund, refundFault, type RefundFault } from './bank-accounts';
import type { Say } from './say';

/** The list's faults, a row's refund answer left empty, and an IFSC whose bank is not known. */
export type BankAccountFault = RefundFault | 'unanswered' | 'unknownIfsc';

export interface BankAccountSpec {
  /** The list of accounts in India (rows with IFSCCode, BankName, AccountType, UseForRefund). */
  list: string;
  /** Where an "Others" account nominated is told: on the list, or on the row's answer (as typed, or on save only). */
  othersOn: 'list' | 'row' | 'rowOnSave';
  /** A row's refund answer left empty is told on it when the return is checked. */
  unansweredOnRow?: boolean;
  /** An IFSC of no known bank is refused, or only warned of. */
  unknownIfsc: 'error' | 'warning';
  /** The row's columns every account must give. */
  required?: readonly string[];
  say: Say<BankAccountFault>;
}

export function bankAccountRules(ctx: FormRuleContext, spec: BankAccountSpec): Record<string, RuleOverrides> {
  const { list, say } = spec;
  const cell = (e: FieldElement, column: string) => {
    const row = rowPrefix(e.name, list);
    return row ? ctx.getData(`${row}.${column}`) : undefined;
  };
  const othersNominated = (e: FieldElement) => othersForRefund(cell(e, 'AccountType'), e.value);
  const out: Record<string, RuleOverrides> = {};
  for (const c of spec.required ?? []) out[`${list}.${c}`] = { isMandatory: () => true };
  const answer: RuleOverrides = {};
  if (spec.othersOn === 'row') answer.checks = (e) => (othersNominated(e) ? say.error(e.name, 'othersNominated') : undefined);
  if (spec.othersOn !== 'list' || spec.unansweredOnRow) {
    answer.saveValidation = (e) => {
      if (spec.unansweredOnRow && str(e.value) === '') return say.saveError(e.name, 'unanswered');
      return spec.othersOn !== 'list' && othersNominated(e) ? say.saveError(e.name, 'othersNominated') : '';
    };
  }
  return {
    ...out,
    // The whole-return check hands the list over as its JSON text: the stored rows are read.
    [list]: {
      ...out[list],
      saveValidation: (e) => {
        const fault = refundFault(ctx.getData(list));
        if (fault === 'othersNominated' && spec.othersOn !== 'list') return '';
        return fault ? say.saveError(e.name, fault) : '';
      },
    },
    [`${list}.IFSCCode`]: {
      ...out[`${list}.IFSCCode`],
      checks: (e) => {
        if (ctx.bankOfIfsc(e.value) !== '') return undefined;
        return spec.unknownIfsc === 'error' ? say.error(e.name, 'unknownIfsc') : say.warning(e.name, 'unknownIfsc');
      },
    },
    // The bank of a known IFSC prefix; an unknown one leaves the name as typed (the IFSC's message says why).
    [`${list}.BankName`]: { ...out[`${list}.BankName`], Formula: (e) => ctx.bankOfIfsc(cell(e, 'IFSCCode')) || undefined },
    [`${list}.UseForRefund`]: { ...out[`${list}.UseForRefund`], ...answer },
  };
}
