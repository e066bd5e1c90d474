// The drop-down sets of Schedule CG's items; a code chosen in another row of
// the same table is withheld.
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { itemChoices } from 'orvane-shared/lib/form-kit/capital-gains/item-choices';
import { EXEMPTION_CODES, longTermEarlierYearSections, longTermTreatyItems, shortTermTreatyItems } from 'orvane-shared/lib/schedules/capital-gains';
import { A2, A8, B11, B2, B5, EXEMPTIONS, GEN, LT_EARLIER, ST_BUY_BACK, type Reader } from './ids';

export function scheduleCGChoices(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const unique = (id: string, set: readonly string[]) => uniqueChoices(ctx, id, set);
  const codesOf = (id: string) => [...(ctx.fields.get(id)?.Enum.keys() ?? [])].map(String);
  return {
    ...itemChoices(ctx, r, {
      gen: GEN, equityRows: A2, provisoRows: B2, buyBack: ST_BUY_BACK, treaty: { short: [A8, shortTermTreatyItems], long: [B11, longTermTreatyItems] },
    }),
    [`${EXEMPTIONS}.ExemptionSecCode`]: { EnumCondition: (e) => unique(e.name, EXEMPTION_CODES) },
    [`${B5}.SectionCode`]: { EnumCondition: (e) => unique(e.name, codesOf(`${B5}.SectionCode`)) },
    [`${LT_EARLIER}.SectionClmd`]: {
      EnumCondition: (e) => {
        const row = rowPrefix(e.name, LT_EARLIER);
        return row === undefined ? [] : longTermEarlierYearSections(r.s(`${row}.PrvYrInWhichAsstTrnsfrd`));
      },
    },
  };
}
