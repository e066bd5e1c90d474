// ITR-2's side of the shared salary and house-property rules: the regime
// comes from the one opt-out answer.
import { REGIME } from './regime';
import type { SalaryHpForm } from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

export * from 'orvane-shared/lib/schedules/heads/salary-hp-reads';

export const ITR2_SALARY_HP: SalaryHpForm = { form: 'ITR2', regime: REGIME };
