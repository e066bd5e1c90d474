// Rules of Schedule CG's items: thin adapters from its field ids to the
// shared capital-gains arithmetic.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { buyerRules } from 'orvane-shared/lib/form-kit/capital-gains/buyer-rules';
import { propertyMandatoryRules } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory';
import { earlierYearsShown } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { indexedCostRules } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { nonResidentItems, treatyCertificateRules, treatyCountryName } from 'orvane-shared/lib/form-kit/capital-gains/treaty-rules';
import { CG_TEXTS } from '../../definition/messages-cg';
import { scheduleCGChecks } from './checks';
import { scheduleCGChoices } from './choices';
import { COMPUTED, USER_FIELDS } from './computations';
import { A1, A3, A4, A8, B1, B11, B3, B4, B5, B6, B7, GEN, isNonResidentSide, ROWS_115AD } from './ids';
import { longTermRows } from './property';

const never = () => false;

/** Items shown only on the non-resident side. */
export const NON_RESIDENT_ITEMS = [A3, A4, B4, B5, B6, B7];

export function scheduleCGRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e, ctx.globals) };
    if (!USER_FIELDS.has(c.id)) computed[c.id].isEditable = never;
  }
  for (const table of [A8, B11]) computed[`${table}.CountryName`].Formula = treatyCountryName(ctx, r, table);

  const shown = nonResidentItems(ctx, NON_RESIDENT_ITEMS, () => isNonResidentSide(r));

  const editable: Record<string, RuleOverrides> = {
    ...treatyCertificateRules(r, GEN.residence, [A8, B11]),
    // B3 takes the gains of Schedule 112A unless Schedule 115AD holds a row with a category.
    [`${B3}.DeductionUs54F`]: {
      isEditable: () => !r.rows(ROWS_115AD).some((_, i) => r.s(`${ROWS_115AD}.${i}.ShareOnOrBefore`) !== ''),
    },
  };
  return mergeAll(
    computed, shown, earlierYearsShown(ctx, r, 'UnutilizedCg.UnutilizedCgPrvYrDtls'), editable, indexedCostRules(ctx, r, B1, longTermRows), scheduleCGChoices(ctx, r), scheduleCGChecks(ctx, r), buyerRules(ctx, r, A1, false, CG_TEXTS),
    buyerRules(ctx, r, B1, true, CG_TEXTS), propertyMandatoryRules(ctx, r, A1, false), propertyMandatoryRules(ctx, r, B1, true),
  );
}
