// Schedules S and HP on ITR-3: the shared salary and house-property rules with
// ITR-3's regime test. While the regime questions are unanswered neither
// regime's own treatment applies: no new-regime standard deduction, 0s, locks
// or lists, and the HRA and self-occupied interest keep what they hold.
import { type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { SalaryHpForm } from 'orvane-shared/lib/schedules/heads/salary-hp-reads';
import { declareHouseReads, scheduleHpRules } from 'orvane-shared/lib/schedules/heads/schedule-hp-rules';
import { declareSalaryReads, scheduleSRules } from 'orvane-shared/lib/schedules/heads/schedule-s-rules';
import { REGIME } from './regime';

export const ITR3_SALARY_HP: SalaryHpForm = {
  form: 'ITR3',
  regime: REGIME,
  // ITR-3's regime tree has no default answer: its rules wait for one.
  neitherUntilAnswered: true,
  repeatsCompensationCodes: true,
  // ITR-3 offers each salary, perquisite and profit code once per employer.
  oneBreakUpCodePerEmployer: true,
  warnsReliefForm: true,
  // ITR-3's house property also asks a co-owner's PAN or Aadhaar and 24(b) loans above 0.
  checksHpRows: true,
};

declareSalaryReads(ITR3_SALARY_HP);
declareHouseReads(ITR3_SALARY_HP);

export const salaryRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleSRules(ctx, ITR3_SALARY_HP);
export const housePropertyRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleHpRules(ctx, ITR3_SALARY_HP);
