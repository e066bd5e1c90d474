// Schedule S on ITR-2: the shared salary rules with ITR-2's regime.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { declareSalaryReads, scheduleSRules as salaryRules } from 'orvane-shared/lib/schedules/heads/schedule-s-rules';
import { ITR2_SALARY_HP } from './salary-hp-reads';

export { ALW, DEDUCTION_16_KEYS, EMP, HRA, PLACE_KEY, S, SAL, SALARY_WARNING_KEYS } from 'orvane-shared/lib/schedules/heads/schedule-s-rules';

declareSalaryReads(ITR2_SALARY_HP);

export const scheduleSRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => salaryRules(ctx, ITR2_SALARY_HP);
