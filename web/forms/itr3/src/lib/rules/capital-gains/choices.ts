// The drop-down sets of ITR-3's Schedule CG: a code chosen in another row of
// the same table is withheld; the treaty items and earlier-year sections
// depend on the taxpayer and the row's year.
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { itemChoices } from 'orvane-shared/lib/form-kit/capital-gains/item-choices';
import { CG_CODE_LISTS } from '../../definition/cg-code-lists';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';
import { A1, A3, A6, A7, A9, B1, B10, B12, B2, B3, B6, B9, exemptionRows, GEN, ST_BUY_BACK, type Reader } from './ids';

const codes = (list: string) => CG_CODE_LISTS[list].map(([c]) => c);
const A9_NON_RESIDENT = ['A4a', 'A4b', 'A5e'];
const B12_NON_RESIDENT = ['B5c', 'B6ie_112(1)(c)', 'B6iie_115AC', 'B6iiie_115AD', 'B7c_115AD(1)(iii)_proviso', 'B8c'];

/** Treaty items offered: a non-resident's lack the GDR of 115ACA; a resident without 115H has no non-resident item. */
export function shortTermItems(residence: string, benefit115H: string): string[] {
  const all = codes('A9_ITEM');
  return !nonResidentCode(residence) && benefit115H === 'N' ? all.filter((c) => !A9_NON_RESIDENT.includes(c)) : all;
}
export function longTermItems(residence: string, benefit115H: string): string[] {
  const all = codes('B12_ITEM');
  if (nonResidentCode(residence)) return all.filter((c) => c !== 'B3iie_115ACA');
  return benefit115H === 'Y' ? all : all.filter((c) => !B12_NON_RESIDENT.includes(c));
}

/** The sections of an earlier year's deposit by the year the asset was transferred. */
export function earlierYearSections(longTerm: boolean, year: string): string[] {
  if (!longTerm) return year === '2022-23' ? ['54G', '54GA'] : ['54B', '54G', '54GA'];
  const base = ['54', '54D', '54F', '54G', '54GA'];
  if (year === '2022-23') return base;
  return year === '2023-24' ? ['54', '54B', '54D', '54F', '54G', '54GA', '54GB'] : ['54', '54B', '54D', '54F', '54G', '54GA'];
}

export function scheduleCGChoices(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const unique = (id: string, set: readonly string[]) => uniqueChoices(ctx, id, set);
  const exemptions = (item: string, list: string): Record<string, RuleOverrides> => ({
    [`${exemptionRows(item)}.ExemptionSecCode`]: { EnumCondition: (e) => unique(e.name, codes(list)) },
  });
  const earlier = (table: string, longTerm: boolean): Record<string, RuleOverrides> => ({
    [`${table}.SectionClmd`]: {
      EnumCondition: (e) => {
        const row = rowPrefix(e.name, table);
        return earlierYearSections(longTerm, row === undefined ? '' : r.s(`${row}.PrvYrInWhichAsstTrnsfrd`));
      },
    },
  });
  return {
    ...itemChoices(ctx, r, {
      gen: GEN, equityRows: A3, provisoRows: B3, buyBack: ST_BUY_BACK, treaty: { short: [A9, shortTermItems], long: [B12, longTermItems] },
    }),
    [`${B6}.SectionCode`]: { EnumCondition: (e) => unique(e.name, codes('NRI_112_SECTION')) },
    ...exemptions(A1, 'A1_EXEMPTION'), ...exemptions(B1, 'B1_EXEMPTION'), ...exemptions(A6, 'A6_EXEMPTION'),
    ...exemptions(B2, 'B2_EXEMPTION'), ...exemptions(B9, 'B9_EXEMPTION'),
    ...earlier(A7, false), ...earlier(B10, true),
  };
}
