// ITR-2's side of the shared salary and house-property rules: the regime
// comes from the one opt-out answer.
import { regimeOfFlag, type Regime } from 'orvane-shared/lib/tax/age';
import { str, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import type { SalaryHpForm } from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

export * from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

export const REGIME_FLAG = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';

/** The regime in force; the new one until the taxpayer opts out. */
export const regimeIn = (ctx: FormRuleContext): Regime => regimeOfFlag(str(ctx.getData(REGIME_FLAG))) ?? 'new';

export const ITR2_SALARY_HP: SalaryHpForm = { form: 'ITR2', regimeIn, regimeReads: [REGIME_FLAG] };
