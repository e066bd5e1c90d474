// Rules of the undertaking schedules 80-IA, 80-IB and 80-IE: the fixed codes as constants
// (computed again when the return is prepared), the totals as plain sums, the schedules open
// outside a belated return by the regime. The caps and Part C's limit are Schedule VI-A's.
import { messagesOf, readers, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { UNDERTAKING_SCHEDULES, type UndertakingSchedule } from '../../definition/sections/undertakings';
import { claimedOf, factsOf, type Facts, type Reader } from '../chapter-via/ids';
import { groupBase, IB_TOTAL, rowsOf, UNDERTAKING_TEXTS } from './texts';

const never = () => false;
const OPEN: Record<UndertakingSchedule['key'], (f: Facts) => boolean> = {
  Schedule80_IA: (f) => f.oldChosen && !f.belated,
  Schedule80_IB: (f) => f.oldChosen && !f.belated,
  Schedule80_IC: (f) => !f.newRegime && !f.belated,
};

const amounts = (s: UndertakingSchedule) => s.groups.flatMap((g) => [rowsOf(s, g.key), `${rowsOf(s, g.key)}.DeductAmountSec80`]);
const totalOf = (r: Reader, s: UndertakingSchedule) =>
  s.groups.reduce((sum, g) => sum + r.rows(rowsOf(s, g.key)).reduce((x, row) => x + Math.max(0, rowNum(row, 'DeductAmountSec80')), 0), 0);
const totalIds = (s: UndertakingSchedule) => [`${s.key}.${s.total}`, ...(s.within ? [`${s.key}.${s.within.key}.${s.within.total}`] : [])];

export function undertakingRules(ctx: FormRuleContext, s: UndertakingSchedule): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const open = () => OPEN[s.key](factsOf(r));
  const out: Record<string, RuleOverrides> = {
    // The tiles' rules make the schedule available on the same conditions.
    [s.key]: { isEditable: open },
    [`${s.key}.Sch80SectionCode`]: { isEditable: never, Formula: () => s.sectionCode },
  };
  for (const g of s.groups) out[`${groupBase(s, g.key)}.Sch80LocOrDescCode`] = { isEditable: never, Formula: () => g.code };
  for (const id of totalIds(s)) out[id] = { isEditable: never, Formula: () => totalOf(r, s) };
  if (`${s.key}.${s.total}` === IB_TOTAL) out[IB_TOTAL]!.saveValidation = (e) => (r.n(claimedOf('80IB')) > Number(e.value || 0) ? m.saveError(IB_TOTAL, UNDERTAKING_TEXTS.ibAboveTotal) : '');
  return out;
}

export const UNDERTAKING_KEY_RULES = Object.fromEntries(
  UNDERTAKING_SCHEDULES.map((s) => [s.key, (ctx: FormRuleContext) => rulesOfKey(s.key, undertakingRules(ctx, s))]),
) as Record<UndertakingSchedule['key'], (ctx: FormRuleContext) => Record<string, RuleOverrides>>;

declareReads('ITR3', {
  formula: Object.fromEntries(UNDERTAKING_SCHEDULES.flatMap((s) => totalIds(s).map((id) => [id, amounts(s)]))),
  checks: { [IB_TOTAL]: [claimedOf('80IB')] },
});
