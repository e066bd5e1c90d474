// Rules of Schedules AMT and AMTC: every AMT line computed; in the old regime
// the credit of earlier years is entered by year, each year in one row only.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { taxpayerClass } from '../part-b-ti/computations';
import { AMT_COMPUTED, AMTC_RULES } from './computations';
import { AMT } from './ids';

const never = () => false;

export function scheduleAMTRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const old = () => taxpayerClass(r).regime === 'old';
  const computed = AMT_COMPUTED.map((c) => [c.id, { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never } as RuleOverrides]);
  return { ...Object.fromEntries(computed), [AMT.schedule]: { isAvailable: old, isEditable: old } };
}

export function scheduleAMTCRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const year = AMTC_RULES.cell.year;
  const years = [...(ctx.fields.get(year)?.Enum.keys() ?? [])].map(String);
  // ITR-2's rows are chosen by year, each year once.
  return mergeAll(AMTC_RULES.rules(ctx), { [year]: { EnumCondition: (e) => uniqueChoices(ctx, e.name, years) } });
}
