// ITR-2's side of the shared salary and house-property rules: the regime
// comes from the one opt-out answer.
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from './regime';
import type { Regime } from 'orvane-shared/lib/tax/age';
import { str, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import type { SalaryHpForm } from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

export * from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

/** The regime in force; the new one until the taxpayer opts out. */
export const regimeIn = (ctx: FormRuleContext): Regime => regimeOrDefault(REGIME, (id) => str(ctx.getData(id)));

export const ITR2_SALARY_HP: SalaryHpForm = { form: 'ITR2', regimeIn, regimeReads: REGIME_READS };
