// The rules' view of the engine, over the engine's record and lookups.
import type { FormEngine } from '../engine/engine';
import type { LookupTables } from '../engine/lookups';
import type { FieldTable } from '../engine/types';
import { isIndexSegment, splitPath } from '../engine/paths';
import { queueNotice, type FormRuleContext } from './rule-kit';

/** `staticMap` is the form's own field table. */
export function engineRuleContext(engine: FormEngine, staticMap: FieldTable, lookups?: LookupTables): FormRuleContext {
  return {
    get fields() {
      // The rules are built before registration hands the table to the engine.
      return engine.fields.size > 0 ? engine.fields : staticMap;
    },
    getData: (id) => {
      const page = engine.pageValues;
      // Outside a page (a whole pass, a saved change) there is nothing to lay over the record.
      if (page.size === 0) return engine.record.getJsonDataByKey(id);
      return page.has(id) ? page.get(id) : withPageCells(page, id, engine.record.getJsonDataByKey(id));
    },
    getCells: (rowId, cells) => {
      const values = engine.record.getCellsByKey(rowId, cells);
      const page = engine.pageValues;
      if (page.size > 0) {
        cells.forEach((c, i) => {
          const id = `${rowId}.${c}`;
          if (page.has(id)) values[i] = page.get(id);
        });
      }
      return values;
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
    // Values a page holds are read before the record and are not in its log.
    changeMark: () => (engine.pageValues.size > 0 ? undefined : engine.record.mark()),
    writtenSince: (mark) => (engine.pageValues.size > 0 ? undefined : engine.record.writtenSince(mark)),
  };
}

/**
 * A stored list or object as the page holds it: the page's unsaved cells
 * inside it laid over a copy, so that a rule reading whole rows sees what was
 * just typed on the page. Only the containers on a cell's path are copied.
 */
export function withPageCells(pageValues: ReadonlyMap<string, unknown>, id: string, stored: unknown): unknown {
  if (pageValues.size === 0 || stored === null || typeof stored !== 'object') return stored;
  const prefix = `${id}.`;
  let out: unknown = stored;
  for (const [key, value] of pageValues) {
    if (key.startsWith(prefix)) out = overlay(out, splitPath(key.slice(prefix.length)), value);
  }
  return out;
}

function overlay(node: unknown, segs: readonly string[], value: unknown): unknown {
  if (segs.length === 0) return value;
  const [seg, ...rest] = segs;
  if (Array.isArray(node)) {
    // A cell of a row the stored list does not hold yet is left to the page.
    if (!isIndexSegment(seg) || Number(seg) >= node.length) return node;
    const copy = [...node];
    copy[Number(seg)] = overlay(node[Number(seg)], rest, value);
    return copy;
  }
  const obj = node !== null && typeof node === 'object' ? (node as Record<string, unknown>) : {};
  return { ...obj, [seg]: overlay(obj[seg], rest, value) };
}
