// Rules of Schedule EI: the shared exempt-income rules with ITR-2's parameters.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { scheduleEIRules as sharedRules } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei';
import { ITR2_EXEMPT_INCOME } from './form';

export const scheduleEIRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => sharedRules(ctx, ITR2_EXEMPT_INCOME);
