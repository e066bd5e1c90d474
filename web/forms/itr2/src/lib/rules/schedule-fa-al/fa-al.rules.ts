// Schedules FA and AL on ITR-2: the shared rules with ITR-2's choices.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { assetOutIndiaFlagRules as flagRules, declareFaReads, scheduleFaRules } from 'orvane-shared/lib/schedules/foreign/fa-rules';
import { declareAlReads, scheduleAlRules } from 'orvane-shared/lib/schedules/assets/al-rules';
import { ITR2_AL, ITR2_FA } from './ids';

declareFaReads(ITR2_FA);
declareAlReads(ITR2_AL);

export const scheduleFARules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleFaRules(ctx, ITR2_FA);
export const assetOutIndiaFlagRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => flagRules(ctx, ITR2_FA);
export const scheduleALRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleAlRules(ctx, ITR2_AL);
