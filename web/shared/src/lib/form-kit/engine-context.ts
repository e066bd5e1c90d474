// The rules' view of the engine, over the engine's record and lookups.
import type { FormEngine } from '../engine/engine';
import type { LookupTables } from '../engine/lookups';
import type { FieldTable } from '../engine/types';
import { queueNotice, type FormRuleContext } from './rule-kit';

/** `staticMap` is the form's own field table. */
export function engineRuleContext(engine: FormEngine, staticMap: FieldTable, lookups?: LookupTables): FormRuleContext {
  return {
    get fields() {
      // The rules are built before registration hands the table to the engine.
      return engine.fields.size > 0 ? engine.fields : staticMap;
    },
    getData: (id) => {
      if (engine.pageValues.has(id)) return engine.pageValues.get(id);
      const v = engine.record.getJsonDataByKey(id);
      return Array.isArray(v) && engine.pageValues.size > 0 ? withTypedCells(v, id, engine.pageValues) : v;
    },
    setData: (id, v) => {
      engine.record.setJsonDataByKey(id, v);
      // A field the open page holds shows what the rule wrote, and Save keeps it.
      if (engine.pageValues.has(id)) engine.pageValues.set(id, v === undefined || v === null ? '' : String(v));
    },
    deleteData: (id) => engine.record.deleteJSONDataBykey(id),
    get globals() {
      return engine.globalVariables;
    },
    pinStates: (pin) => lookups?.getSpecialEnum('', 'state', pin) ?? [],
    bankOfIfsc: (ifsc) => String(lookups?.getSpecialEnumValue('ifsc', ifsc) ?? ''),
    countryName: (code) => {
      const name = lookups?.getSpecialEnumValue('country', code);
      return name === undefined || name === 'Not Applicable' ? undefined : name;
    },
    treatySection: (code) => lookups?.getSpecialEnumValue('trDTAA', code),
    issuerOfIsin: (isin) => String(lookups?.getSpecialEnumValue('isin', isin) ?? '').trim(),
    uniqueEnum: (id) => engine.getUniqueEnum(id, 'NA', 'NA', 'NA'),
    hasValue: (id) => (engine.pageValues.has(id) ? engine.pageValues.get(id) !== '' : engine.record.getRawDataByKey(id) !== null),
    notice: (key) => queueNotice(engine.globalVariables, key),
  };
}

/**
 * The rows of a stored table with the cells typed on the page but not saved
 * yet, so that a total on the same page follows a grid cell as it is typed.
 * Only rows the table already holds take them.
 */
function withTypedCells(rows: unknown[], tableId: string, typed: Map<string, unknown>): unknown[] {
  let out: unknown[] | undefined;
  const prefix = tableId + '.';
  for (const [key, value] of typed) {
    if (!key.startsWith(prefix)) continue;
    const m = /^(\d+)\.(.+)$/.exec(key.slice(prefix.length));
    if (!m) continue;
    const i = Number(m[1]);
    if (i >= rows.length || !rows[i] || typeof rows[i] !== 'object') continue;
    out ??= [...rows];
    if (out[i] === rows[i]) out[i] = structuredClone(rows[i]);
    const path = m[2]!.split('.');
    let o = out[i] as Record<string, unknown>;
    for (const k of path.slice(0, -1)) {
      if (!o[k] || typeof o[k] !== 'object') o[k] = {};
      o = o[k] as Record<string, unknown>;
    }
    o[path.at(-1)!] = value;
  }
  return out ?? rows;
}

