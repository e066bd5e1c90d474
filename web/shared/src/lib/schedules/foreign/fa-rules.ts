// Rules of Schedule FA: a resident's disclosure, required while Part B-TTI
// says foreign assets are held; the names of the countries, the offered-income
// blocks of tables E, F and G by their taxable flags, and the tables a form
// requires complete.
import type { FieldElement } from '../../engine/types';
import { messagesOf, readers, rowPrefix } from '../../form-kit/check-kit';
import { INDIA } from '../../form-kit/address-rules';
import { countryNameRule } from '../../form-kit/country-name';
import { declareReads } from '../../form-kit/reads';
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { FA_OFFERED_INCOME, FA_TABLES, faMandatory, faMissing, faOfferedIncomeShown, faTablesFor, type FaTable } from './fa';
import { ASSET_OUT_INDIA_FLAG, FA, faTable, RESIDENCE, type FaForm } from './disclosure-ids';

export function scheduleFaRules(ctx: FormRuleContext, ff: FaForm): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const tables = () => faTablesFor(r.s(RESIDENCE), ff.residents);
  const resident = () => tables().length > 0;
  const tableShown = (t: FaTable) => () => tables().includes(t);

  const out: Record<string, RuleOverrides> = {
    [FA]: {
      isAvailable: resident,
      isEditable: resident,
      isMandatory: () => faMandatory(r.s(RESIDENCE), r.s(ASSET_OUT_INDIA_FLAG), ff.residents),
      saveValidation: (e) => (faRequiredButEmpty(ctx, ff) ? m.saveError(e.name, ff.missingText) : ''),
    },
  };
  for (const t of FA_TABLES) {
    out[faTable(t)] = { isAvailable: tableShown(t), isEditable: tableShown(t) };
    out[`${faTable(t)}.CountryName`] = countryNameRule(ctx);
    if (!ff.narrowCountries) continue;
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
  for (const t of ff.completeTables) {
    const prefix = `${faTable(t)}.`;
    for (const id of ctx.fields.keys()) {
      if (id.startsWith(prefix) && !id.endsWith('.CountryName')) out[id] = { ...out[id], isMandatory: () => true };
    }
  }
  return out;
}

/** "Please Fill Schedule FA": foreign assets declared and no table with a row. */
export function faRequiredButEmpty(ctx: FormRuleContext, ff: FaForm): boolean {
  const r = readers(ctx);
  const flag = r.s(ASSET_OUT_INDIA_FLAG);
  return (
    faMandatory(r.s(RESIDENCE), flag, ff.residents) &&
    faMissing(
      flag,
      FA_TABLES.map((t) => r.rows(faTable(t)).length),
    )
  );
}

/** The same check on the flag in Part B-TTI, which a whole-return check always reaches. */
export function assetOutIndiaFlagRules(ctx: FormRuleContext, ff: FaForm): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  return { [ASSET_OUT_INDIA_FLAG]: { saveValidation: (e) => (faRequiredButEmpty(ctx, ff) ? m.saveError(e.name, ff.missingText) : '') } };
}

const offered = Object.entries(FA_OFFERED_INCOME).flatMap(([t, { flag, block }]) =>
  block.map((c) => [`${faTable(t)}.${c}`, [`${faTable(t)}.${flag}`]] as const),
);

/** Records what the FA rules read for the form `ff`; each form calls it once. */
export function declareFaReads(ff: FaForm): void {
  declareReads(ff.form, {
    formula: {
      // Also the table, so that a row added whole gets its name.
      ...Object.fromEntries(FA_TABLES.map((t) => [`${faTable(t)}.CountryName`, [faTable(t), `${faTable(t)}.CountryCodeExcludingIndia`]])),
    },
    checks: {
      [FA]: [RESIDENCE, ASSET_OUT_INDIA_FLAG, ...FA_TABLES.map(faTable)],
      [ASSET_OUT_INDIA_FLAG]: [RESIDENCE, ...FA_TABLES.map(faTable)],
      ...Object.fromEntries(FA_TABLES.map((t) => [faTable(t), [RESIDENCE]])),
      ...Object.fromEntries(offered),
    },
  });
}
