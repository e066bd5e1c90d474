// Schedules FSI and TR on ITR-2: the shared rules with ITR-2's four heads.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { scheduleFsiRules } from 'orvane-shared/lib/schedules/foreign/fsi-rules';
import { declareReliefReads } from 'orvane-shared/lib/schedules/foreign/relief-reads';
import { scheduleTrRules } from 'orvane-shared/lib/schedules/foreign/tr-rules';
import { ITR2_RELIEF } from './ids';

declareReliefReads(ITR2_RELIEF);

export const scheduleFSIRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleFsiRules(ctx, ITR2_RELIEF);
export const scheduleTR1Rules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleTrRules(ctx);
