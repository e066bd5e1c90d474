// Rules of Schedule PTI: the shared pass-through rules under ITR-2's name.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { schedulePTIRules as sharedRules, type PassThroughForm } from 'orvane-shared/lib/schedules/pass-through/schedule-pti-rules';

export const ITR2_PASS_THROUGH: PassThroughForm = { form: 'ITR2', zeroLossShareParts: [] };

export const schedulePTIRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => sharedRules(ctx, ITR2_PASS_THROUGH);
