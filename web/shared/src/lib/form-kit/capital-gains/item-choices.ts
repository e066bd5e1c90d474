// The drop-down sets of Schedule CG's items that both individual returns
// offer alike: a code chosen in another row of the same table is withheld,
// and the equity, proviso-112 and treaty codes depend on the taxpayer. Each
// form gives its tables and its lists of treaty items.
import { uniqueChoices } from '../unique-choices';
import type { FormRuleContext, RuleOverrides } from '../rule-kit';
import { BUY_BACK_RATES, equitySectionCodes, proviso112Codes } from '../../schedules/capital-gains';

interface Reader {
  s(id: string): string;
}

type TreatyItems = (status: string, benefit115H: string) => readonly string[];

export interface ItemChoicesForm {
  gen: { residence: string; benefit115H: string };
  /** The equity rows (A2 / A3), the proviso-112 rows (B2 / B3) and the buy-back rows. */
  equityRows: string;
  provisoRows: string;
  buyBack: string;
  /** The treaty tables and the items each offers the taxpayer. */
  treaty: { short: [table: string, items: TreatyItems]; long: [table: string, items: TreatyItems] };
}

export function itemChoices(ctx: FormRuleContext, r: Reader, f: ItemChoicesForm): Record<string, RuleOverrides> {
  const unique = (id: string, set: readonly string[]) => uniqueChoices(ctx, id, set);
  const status = () => r.s(f.gen.residence);
  const benefit = () => r.s(f.gen.benefit115H);
  const [shortTable, shortItems] = f.treaty.short;
  const [longTable, longItems] = f.treaty.long;
  return {
    [`${f.equityRows}.MFSectionCode`]: { EnumCondition: (e) => unique(e.name, equitySectionCodes(status(), benefit())) },
    [`${f.provisoRows}.Proviso112SectionCode`]: { EnumCondition: (e) => unique(e.name, proviso112Codes(status(), benefit())) },
    [`${f.buyBack}.CapitalLossBuyBackSharesDtls.Rate`]: { EnumCondition: (e) => unique(e.name, BUY_BACK_RATES) },
    [`${shortTable}.ItemNoincl`]: { EnumCondition: () => [...shortItems(status(), benefit())] },
    [`${longTable}.ItemNoincl`]: { EnumCondition: () => [...longItems(status(), benefit())] },
  };
}
