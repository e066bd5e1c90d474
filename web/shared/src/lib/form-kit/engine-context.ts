// The rules' view of the engine, over the engine's record and lookups.
import type { FormEngine } from '../engine/engine';
import type { LookupTables } from '../engine/lookups';
import type { FieldTable } from '../engine/types';
import { getMapKey, isIndexSegment, splitPath } from '../engine/paths';
import { queueNotice, type FormRuleContext } from './rule-kit';
import { writeNoted } from './page-writes';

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
      return page.has(id) ? page.get(id) : withPageCells(page, id, engine.record.getJsonDataByKey(id), pageLists(engine));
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
    // A rule's write while a page holds answers not confirmed is noted, for Back that discards them to undo.
    setData: (id, v) => {
      writeNoted(engine, id, () => engine.record.setJsonDataByKey(id, v));
      // A field the open page holds shows what the rule wrote, and Save keeps it.
      if (engine.pageValues.has(id)) engine.pageValues.set(id, v === undefined || v === null ? '' : String(v));
    },
    deleteData: (id) => writeNoted(engine, id, () => engine.record.deleteJSONDataBykey(id)),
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
    storedData: (id) => engine.record.getRawDataByKey(id),
    hasValue: (id) => (engine.pageValues.has(id) ? engine.pageValues.get(id) !== '' : engine.record.getRawDataByKey(id) !== null),
    notice: (key) => queueNotice(engine.globalVariables, key),
    // Values a page holds are read before the record and are not in its log.
    changeMark: () => (engine.pageValues.size > 0 ? undefined : engine.record.mark()),
    writtenSince: (mark) => (engine.pageValues.size > 0 ? undefined : engine.record.writtenSince(mark)),
  };
}

/** What the page holds of lists: which ids are lists, and how many rows it shows of one. */
export interface PageLists {
  /** The field's data type ("array", "object", ...) of a concrete id. */
  typeOf(id: string): string | undefined;
  rows(listId: string): number | undefined;
}

const NO_LISTS: PageLists = { typeOf: () => undefined, rows: () => undefined };

function pageLists(engine: FormEngine): PageLists {
  return {
    typeOf: (id) => engine.fields.get(getMapKey(id))?.DataType,
    rows: (listId) => engine.pageRows?.(listId),
  };
}

/**
 * A stored list or object as the page holds it: the page's unsaved cells
 * inside it laid over a copy, so that a rule reading whole rows sees what was
 * just typed on the page. Only the containers on a cell's path are copied.
 * A row the record does not hold yet takes part when the page holds it (a
 * grid row added in place, the row a detail page adds): the list is read
 * with the page's rows, and a row or list not stored yet starts empty.
 */
export function withPageCells(pageValues: ReadonlyMap<string, unknown>, id: string, stored: unknown, lists: PageLists = NO_LISTS): unknown {
  if (pageValues.size === 0) return stored;
  const prefix = `${id}.`;
  let out: unknown = stored;
  if (isRowId(id)) {
    // The record reads a row it does not hold by its list's key (an empty list or ""): the page's row starts empty.
    if (stored === null || typeof stored !== 'object' || Array.isArray(stored)) {
      if (![...pageValues.keys()].some((k) => k.startsWith(prefix))) return stored;
      out = {};
    }
  } else if (Array.isArray(stored)) out = padded(stored, lists.rows(id));
  else if (stored === null || typeof stored !== 'object') {
    // A plain value, or a list or object the record does not hold: those two start empty.
    const type = isBlankObject(stored) ? typeAt(id, lists) : undefined;
    if (type === 'array') out = padded([], lists.rows(id));
    else if (type === 'object') out = {};
    else return stored;
  }
  for (const [key, value] of pageValues) {
    if (key.startsWith(prefix)) out = overlay(out, splitPath(key.slice(prefix.length)), value, id, lists);
  }
  return out;
}

/**
 * The type of what a concrete id holds. A row of a list ("<table>.<i>") has
 * the list's field key, but holds one row: a row the page adds reads as an
 * object of its typed cells, never as the list.
 */
function typeAt(id: string, lists: PageLists): string | undefined {
  return isRowId(id) ? 'object' : lists.typeOf(id);
}

const isRowId = (id: string) => isIndexSegment(id.slice(id.lastIndexOf('.') + 1));

/** What the record reads for an object it does not hold. */
const isBlankObject = (v: unknown) => v === '' || v === undefined || v === null;

/** A list with empty rows up to the count the page shows (never fewer than stored). */
function padded(rows: readonly unknown[], shown: number | undefined): unknown[] {
  if (shown === undefined || shown <= rows.length) return rows as unknown[];
  return [...rows, ...Array.from({ length: shown - rows.length }, () => ({}))];
}

function overlay(node: unknown, segs: readonly string[], value: unknown, at: string, lists: PageLists): unknown {
  if (segs.length === 0) return value;
  const [seg, ...rest] = segs;
  const here = `${at}.${seg}`;
  if (Array.isArray(node) || (isBlankObject(node) && typeAt(at, lists) === 'array')) {
    const list = padded(Array.isArray(node) ? node : [], lists.rows(at));
    // A cell of a row neither the stored list nor the page holds is left to the page.
    if (!isIndexSegment(seg) || Number(seg) >= list.length) return node;
    const copy = [...list];
    copy[Number(seg)] = overlay(list[Number(seg)], rest, value, here, lists);
    return copy;
  }
  const obj = node !== null && typeof node === 'object' ? (node as Record<string, unknown>) : {};
  return { ...obj, [seg]: overlay(obj[seg], rest, value, here, lists) };
}
