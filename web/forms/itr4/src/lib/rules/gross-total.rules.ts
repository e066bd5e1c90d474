// B5 and the gross total income with the 112A gains, over the shared head totals.
import { num, str, getError, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { grossTotalIncomeOf, grossTotalIncomeWith112AOf, type HeadTotals } from 'orvane-shared/lib/schedules/heads/gross-total';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';

/** Return filing section 139(8A). */
const SECTION_139_8A = 21;

export function grossTotalOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n } = readers(ctx);
  const heads = (): HeadTotals => ({
    others: [n(GTI.business), n(GTI.salary), n(GTI.otherSources)],
    houseProperty: n(GTI.houseProperty),
    regime: isTaxedInNew(REGIME, readers(ctx)) ? 'new' : 'old',
  });
  return {
    [GTI.total]: {
      isEditable: () => false,
      Formula: () => grossTotalIncomeOf(heads()),
      saveValidation: (e) =>
        num(str(ctx.getData(ID.returnFileSec))) === SECTION_139_8A && num(e.value) <= 0 ? getError(e.name, 1) : '',
    },
    [GTI.totalWith112A]: { isEditable: () => false, Formula: () => grossTotalIncomeWith112AOf({ ...heads(), ltcg112A: n(GTI.ltcg112A) }) },
  };
}
