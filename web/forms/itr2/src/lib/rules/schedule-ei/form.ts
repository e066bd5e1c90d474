// ITR-2's Schedule EI: the shared sub-category table, the opt-out flag as the
// regime, item 4's total under `IncNotChrgblToTax`.
import { EI_DESCRIPTION_TEXTS, EI_RESIDENT_TREATY_TEXT } from 'orvane-shared/lib/schedules/exempt-income';
import type { ExemptIncomeForm } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei';
import { EI_TEXTS } from '../../definition/messages-ei';
import { REGIME } from '../regime';

export const ITR2_EXEMPT_INCOME: ExemptIncomeForm = {
  form: 'ITR2',
  regime: REGIME,
  treatyTotal: 'IncNotChrgblToTax',
  texts: { amount: EI_TEXTS.amount, residentTreaty: EI_RESIDENT_TREATY_TEXT, descriptions: EI_DESCRIPTION_TEXTS },
};
