// Schedule HP on ITR-2: the shared house-property rules with ITR-2's regime.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { declareHouseReads, scheduleHpRules as houseRules } from 'orvane-shared/lib/schedules/heads/schedule-hp-rules';
import { ITR2_SALARY_HP } from './salary-hp-reads';

export { P } from 'orvane-shared/lib/schedules/heads/schedule-hp-rules';

declareHouseReads(ITR2_SALARY_HP);

export const scheduleHpRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => houseRules(ctx, ITR2_SALARY_HP);
