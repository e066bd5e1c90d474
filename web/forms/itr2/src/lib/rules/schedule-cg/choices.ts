// The drop-down sets of Schedule CG's items; a code chosen in another row of
// the same table is withheld.
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import {
  BUY_BACK_RATES, equitySectionCodes, EXEMPTION_CODES, longTermEarlierYearSections, longTermTreatyItems, proviso112Codes, shortTermTreatyItems,
} from 'orvane-shared/lib/schedules/capital-gains';
import { A2, A8, B11, B2, B5, EXEMPTIONS, GEN, LT_EARLIER, ST_BUY_BACK, type Reader } from './ids';

export function scheduleCGChoices(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const unique = (id: string, set: readonly string[]) => uniqueChoices(ctx, id, set);
  const status = () => r.s(GEN.residence);
  const benefit = () => r.s(GEN.benefit115H);
  const codesOf = (id: string) => [...(ctx.fields.get(id)?.Enum.keys() ?? [])].map(String);
  return {
    [`${A2}.MFSectionCode`]: { EnumCondition: (e) => unique(e.name, equitySectionCodes(status(), benefit())) },
    [`${B2}.Proviso112SectionCode`]: { EnumCondition: (e) => unique(e.name, proviso112Codes(status(), benefit())) },
    [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Rate`]: { EnumCondition: (e) => unique(e.name, BUY_BACK_RATES) },
    [`${EXEMPTIONS}.ExemptionSecCode`]: { EnumCondition: (e) => unique(e.name, EXEMPTION_CODES) },
    [`${B5}.SectionCode`]: { EnumCondition: (e) => unique(e.name, codesOf(`${B5}.SectionCode`)) },
    [`${A8}.ItemNoincl`]: { EnumCondition: () => shortTermTreatyItems(status(), benefit()) },
    [`${B11}.ItemNoincl`]: { EnumCondition: () => longTermTreatyItems(status(), benefit()) },
    [`${LT_EARLIER}.SectionClmd`]: {
      EnumCondition: (e) => {
        const row = rowPrefix(e.name, LT_EARLIER);
        return row === undefined ? [] : longTermEarlierYearSections(r.s(`${row}.PrvYrInWhichAsstTrnsfrd`));
      },
    },
  };
}
