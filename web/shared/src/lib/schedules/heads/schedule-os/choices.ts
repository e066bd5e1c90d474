// The drop-down sets of Schedule OS.
import type { FormRuleContext, RuleOverrides } from '../../../form-kit/rule-kit';
import { rowPrefix } from '../../../form-kit/check-kit';
import { uniqueChoices } from '../../../form-kit/unique-choices';
import {
  sourceCodes2d,
  sourceCodes2e,
  treatyNatures,
  treatySections,
  TREATY_SECTIONS_WITHOUT_NATURE,
} from '../other-sources';
import { f, GEN, ROWS_2D, ROWS_2E, ROWS_89A, TREATY, type Reader } from './ids';

export function scheduleOSChoices(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const unique = (id: string, set: readonly string[]) => uniqueChoices(ctx, id, set);
  const residence = () => r.s(GEN.residence);
  const benefit = () => r.s(GEN.benefit115H);
  return {
    [`${ROWS_2D}.SourceDescription`]: { EnumCondition: (e) => unique(e.name, sourceCodes2d(residence(), benefit())) },
    [`${ROWS_2E}.SourceDescription`]: { EnumCondition: (e) => unique(e.name, sourceCodes2e(residence(), benefit())) },
    [`${ROWS_89A}.NOT89ACountrycode`]: {
      EnumCondition: (e) => unique(e.name, [...(ctx.fields.get(`${ROWS_89A}.NOT89ACountrycode`)?.Enum.keys() ?? [])].map(String)),
    },
    [`${TREATY}.NatureOfIncome`]: { EnumCondition: () => treatyNatures(r.n(f('InterestGross'))) },
    [`${TREATY}.ItemNoincl`]: {
      EnumCondition: (e) => {
        const row = rowPrefix(e.name, TREATY);
        const nature = row ? r.s(`${row}.NatureOfIncome`) : '';
        return treatySections(nature, residence(), benefit()) ?? unique(e.name, TREATY_SECTIONS_WITHOUT_NATURE);
      },
    },
  };
}
