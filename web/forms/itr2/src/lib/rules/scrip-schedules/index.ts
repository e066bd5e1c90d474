// Rules of Schedules 112A, 115AD and VDA: ITR-2's ids for the shared scrip
// and virtual-asset rules.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { scripRules } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import { vdaRules } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { SCRIP_FORM, VDA_FORM } from './ids';

/** Every rule of the three schedules; each part takes its own. */
function allScripRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  return mergeAll(scripRules(ctx, r, SCRIP_FORM), vdaRules(ctx, r, VDA_FORM));
}

const partOf = (part: string) => (ctx: FormRuleContext) =>
  Object.fromEntries(Object.entries(allScripRules(ctx)).filter(([id]) => id === part || id.startsWith(`${part}.`)));

export const schedule112ARules = partOf('Schedule112A');
export const schedule115ADRules = partOf('Schedule115AD');
export const scheduleVDARules = partOf('ScheduleVDA');
