// The treaty rows of Schedule CG (the short-term and long-term tables) and
// the items only a non-resident fills: both individual returns name the
// country from its code, let only a non-resident answer the residency
// certificate, and open the non-resident items by the taxpayer's side.
import type { FieldElement } from '../../engine/types';
import { rowPrefix } from '../check-kit';
import { countryNameOf } from '../country-name';
import type { FormRuleContext, RuleOverrides } from '../rule-kit';

interface Reader {
  s(id: string): string;
}

/**
 * A treaty row's country name: the country's name for its code, at most 55 characters; none without a code. A code
 * neither the lookup nor the list names gives `unknown` (undefined: no name).
 */
export const treatyCountryName = (ctx: FormRuleContext, r: Reader, table: string, unknown?: string) => (e: FieldElement) => {
  const row = rowPrefix(e.name, table);
  const code = row ? r.s(`${row}.CountryCodeExcludingIndia`) : '';
  if (code === '') return undefined;
  const name = countryNameOf(ctx, `${row}.CountryCodeExcludingIndia`);
  return name === undefined ? unknown : name.slice(0, 55);
};

/** Only a non-resident's treaty certificate decides whether a row counts. */
export const treatyCertificateRules = (r: Reader, residence: string, tables: readonly string[]): Record<string, RuleOverrides> => {
  const nri = () => r.s(residence) === 'NRI';
  return Object.fromEntries(tables.map((t) => [`${t}.TaxRescertifiedFlag`, { isEditable: nri, isMandatory: nri }]));
};

/** The items (and all below them) that only a non-resident fills, open while `nonResident` holds. */
export function nonResidentItems(ctx: FormRuleContext, items: readonly string[], nonResident: () => boolean): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const key of ctx.fields.keys()) {
    if (items.some((p) => key === p || key.startsWith(`${p}.`))) out[key] = { isAvailable: nonResident, isEditable: nonResident };
  }
  return out;
}
