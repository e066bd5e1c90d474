// Rules of ITR-3's Schedule CG, 112A, 115AD and VDA: thin adapters from
// their field ids to the shared capital-gains arithmetic and rules.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { scripRules } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { buyerRules } from 'orvane-shared/lib/form-kit/capital-gains/buyer-rules';
import { propertyMandatoryRules } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory';
import { blockDRules } from './block-d';
import { scheduleCGChecks } from './checks';
import { scheduleCGChoices } from './choices';
import { A1, A9, B1, B12, GEN, isNonResidentSide, NON_RESIDENT_ITEMS } from './ids';
import { b1Rows, ITEM_COMPUTED, USER_FIELDS } from './items';
import { SCRIP_FORM, VDA_FORM } from './scrip';
import { vdaRules } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import { TABLE_COMPUTED } from './tables';
import { earlierYearsChecks, earlierYearsShown } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { indexedCostRules } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { nonResidentItems, treatyCertificateRules, treatyCountryName } from 'orvane-shared/lib/form-kit/capital-gains/treaty-rules';
import { tableFChecks } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { CG_TEXTS, TABLE_F } from './texts';
import { tableE } from './tables';

const never = () => false;

function scheduleCGRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of ITEM_COMPUTED) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e, ctx.globals) };
    if (!USER_FIELDS.has(c.id)) computed[c.id].isEditable = never;
  }
  for (const c of TABLE_COMPUTED) computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  // In edit mode the set-off cells are the user's.
  for (const id of tableEIds()) computed[id].isEditable = () => tableE.editing(r);
  // A code the list does not name reads "Not Applicable" here.
  for (const table of [A9, B12]) computed[`${table}.CountryName`] = { isEditable: never, Formula: treatyCountryName(ctx, r, table, 'Not Applicable') };

  const shown = nonResidentItems(ctx, NON_RESIDENT_ITEMS, () => isNonResidentSide(r));
  const editable: Record<string, RuleOverrides> = {
    ...treatyCertificateRules(r, GEN.residence, [A9, B12]),
    [`${A9}.ApplicableRate`]: { isAvailable: (e) => r.s(`${rowPrefix(e.name, A9) ?? A9}.TaxRescertifiedFlag`) !== 'N' },
    [`${B12}.ApplicableRate`]: { isAvailable: (e) => r.s(`${rowPrefix(e.name, B12) ?? B12}.TaxRescertifiedFlag`) !== 'N' },
  };
  // The whole block of earlier years follows the question here (ITR-2 keys its rows' table).
  return mergeAll(computed, shown, earlierYearsShown(ctx, r, 'UnutilizedCg'), editable, indexedCostRules(ctx, r, B1, b1Rows), scheduleCGChoices(ctx, r), scheduleCGChecks(ctx, r), blockDRules(ctx, r), tableFChecks(ctx, r, TABLE_F), earlierYearsChecks(ctx, r), buyerRules(ctx, r, A1, false, CG_TEXTS), buyerRules(ctx, r, B1, true, CG_TEXTS),
    propertyMandatoryRules(ctx, r, A1, false), propertyMandatoryRules(ctx, r, B1, true));
}

function tableEIds(): string[] {
  return TABLE_COMPUTED.map((c) => c.id).filter((id) => /\.In(Stcg|Ltcg)\w+\.(Stcl|Ltcl)\w+$/.test(id));
}

function scrip(ctx: FormRuleContext) {
  return scripRules(ctx, readers(ctx), SCRIP_FORM);
}

const partOf = (part: string, all: (ctx: FormRuleContext) => Record<string, RuleOverrides>) => (ctx: FormRuleContext) =>
  Object.fromEntries(Object.entries(all(ctx)).filter(([id]) => id === part || id.startsWith(`${part}.`)));

export const capitalGainsRules = (ctx: FormRuleContext) => partOf('ScheduleCGFor23', scheduleCGRules)(ctx);
export const schedule112ARules = partOf('Schedule112A', scrip);
export const schedule115ADRules = partOf('Schedule115AD', scrip);
export const scheduleVDARules = (ctx: FormRuleContext) => vdaRules(ctx, readers(ctx), VDA_FORM);
