// Rules of Schedule FA: a resident's disclosure, required while Part B-TTI
// says foreign assets are held; the names of the countries, the offered-income
// blocks of tables E, F and G by their taxable flags, and table B complete.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { messagesOf, readers, rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { INDIA } from '../../../../../../shared/src/lib/form-kit/address-rules';
import { countryNameRule } from '../../../../../../shared/src/lib/form-kit/country-name';
import { str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { faMandatory, faMissing, faOfferedIncomeShown, faTablesFor, type FaTable } from '../../../../../../shared/src/lib/schedules/foreign';
import { partFieldIds } from '../../definition/itr2-definition';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';
import { ASSET_OUT_INDIA_FLAG, FA, FA_OFFERED_INCOME, FA_TABLE_B, FA_TABLES, faTable, RESIDENCE } from './ids';

export function scheduleFARules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const resident = () => faTablesFor(r.s(RESIDENCE)).length > 0;
  const tableShown = (t: FaTable) => () => faTablesFor(r.s(RESIDENCE)).includes(t);

  const out: Record<string, RuleOverrides> = {
    [FA]: {
      isAvailable: resident,
      isEditable: resident,
      isMandatory: () => faMandatory(r.s(RESIDENCE), r.s(ASSET_OUT_INDIA_FLAG)),
      saveValidation: (e) => (faRequiredButEmpty(ctx) ? m.saveError(e.name, FOREIGN_TEXTS.faMissing) : ''),
    },
  };
  for (const t of FA_TABLES) {
    out[faTable(t)] = { isAvailable: tableShown(t), isEditable: tableShown(t) };
    out[`${faTable(t)}.CountryName`] = countryNameRule(ctx);
    // The tables share the full country list; India is no foreign country.
    const code = `${faTable(t)}.CountryCodeExcludingIndia`;
    out[code] = { EnumCondition: () => [...(ctx.fields.get(code)?.Enum.keys() ?? [])].filter((c) => String(c) !== INDIA) };
  }
  for (const [t, { flag, block }] of Object.entries(FA_OFFERED_INCOME)) {
    const table = faTable(t);
    const open = (e: FieldElement) => {
      const row = rowPrefix(e.name, table);
      return faOfferedIncomeShown(row ? str(ctx.getData(`${row}.${flag}`)) : '');
    };
    for (const c of block) out[`${table}.${c}`] = { isAvailable: open, isEditable: open, isMandatory: open };
  }
  for (const id of partFieldIds('ScheduleFA')) {
    if (id.startsWith(`${FA_TABLE_B}.`) && !id.endsWith('.CountryName')) out[id] = { ...out[id], isMandatory: () => true };
  }
  return out;
}

/** "Please Fill Schedule FA": foreign assets declared and no table with a row. */
export function faRequiredButEmpty(ctx: FormRuleContext): boolean {
  const r = readers(ctx);
  return faMandatory(r.s(RESIDENCE), r.s(ASSET_OUT_INDIA_FLAG)) && faMissing(r.s(ASSET_OUT_INDIA_FLAG), FA_TABLES.map((t) => r.rows(faTable(t)).length));
}

/** The same check on the flag in Part B-TTI, which a whole-return check always reaches. */
export function assetOutIndiaFlagRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  return { [ASSET_OUT_INDIA_FLAG]: { saveValidation: (e) => (faRequiredButEmpty(ctx) ? m.saveError(e.name, FOREIGN_TEXTS.faMissing) : '') } };
}
