// Rules of Schedule OS: the shared other-sources rules with ITR-2's parameters.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { scheduleOSRules as sharedRules } from 'orvane-shared/lib/schedules/heads/schedule-os';
import { ITR2_OTHER_SOURCES } from './form';

export const scheduleOSRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => sharedRules(ctx, ITR2_OTHER_SOURCES);
