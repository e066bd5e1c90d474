// Conversion between the internal record and the return JSON, for both
// models. Section-path forms convert through the tree; schema-path forms keep
// the return JSON itself, with element names turned into id segments.

import { FieldTable, JTreeNode, JSON_KEY_NA_ARRAY, JSON_KEY_NA_DUMMY, ScheduleCategory } from './types';
import { concreteId, getMapKey, isForbiddenSegment, Titlex } from './paths';
import { getAnyDataByKey, JsonObject, ReturnRecord, setAnyDataByKey } from './record';
import { importFit } from './import-fit';
import {
  AMTC_AMOUNTS,
  DONATION_ADDRESS,
  DONATION_AMOUNTS,
  DONATION_LISTS,
  DONATION_ROWS,
  EXEMPT_ALLOWANCES,
  HOUSE_PROPERTY_LIST,
  recordModelOf,
  TOP_LEVEL_ORDER,
} from './form-constants';

export interface ConversionContext {
  formId: string;
  fields: FieldTable;
  tree: JTreeNode;
  record: ReturnRecord;
  assessmentYear?: string;
}

const isObj = (v: unknown): v is JsonObject => v !== null && typeof v === 'object' && !Array.isArray(v);
const hasOwn = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);

/** Parses an imported return text; a blank or broken text counts as an empty document. */
export function parseReturnText(text: string | undefined | null): JsonObject {
  if (typeof text !== 'string' || text.trim() === '') return {};
  try {
    const v = JSON.parse(text);
    return isObj(v) ? v : {};
  } catch {
    return {};
  }
}

/** Whether a stored return text is there but is no JSON object (a blank text is an empty return). */
export function unparsableReturnText(text: string | undefined | null): boolean {
  if (typeof text !== 'string' || text.trim() === '') return false;
  try {
    return !isObj(JSON.parse(text));
  } catch {
    return true;
  }
}

export const IMPORT_BAD_FORM = 'Please give correct ITR Name';
/** A stored return or draft text that does not parse: a form that refuses it opens nothing. */
export const IMPORT_UNPARSABLE = 'common.errors.import_unparsable';
/** A member holds a list or an object where its field holds a text or a number (or the other way round). */
export const IMPORT_WRONG_SHAPE = 'common.errors.import_wrong_shape';
/** The document nests deeper than any return does. */
export const IMPORT_TOO_DEEP = 'common.errors.import_too_deep';
/** Levels of nesting no return of these forms comes near (ITR.ITR<n>.Schedule.List.0.Member.Address.Field is 8). */
export const MAX_RETURN_DEPTH = 32;

/** Whether a parsed JSON value nests deeper than `max` levels; walked without recursion, so any depth is safe. */
export function nestedDeeperThan(value: unknown, max: number): boolean {
  const stack: Array<[unknown, number]> = [[value, 0]];
  while (stack.length) {
    const [v, depth] = stack.pop()!;
    if (v === null || typeof v !== 'object') continue;
    if (depth >= max) return true;
    for (const child of Array.isArray(v) ? v : Object.values(v as object)) {
      if (child !== null && typeof child === 'object') stack.push([child, depth + 1]);
    }
  }
  return false;
}

/**
 * Whether a JSON text opens more than `max` lists or objects inside each
 * other, read from the text itself (strings skipped) so that nothing that deep
 * is ever built.
 */
export function textNestsDeeperThan(text: string, max: number): boolean {
  let depth = 0;
  let inString = false;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (inString) {
      if (c === 0x5c) i++; // backslash: the next character is escaped
      else if (c === 0x22) inString = false;
    } else if (c === 0x22) inString = true;
    else if (c === 0x5b || c === 0x7b) {
      if (++depth > max) return true;
    } else if (c === 0x5d || c === 0x7d) depth--;
  }
  return false;
}

/**
 * The id of the first member whose value has the wrong shape for its field
 * ("" when every member fits): a list or an object for a text or a number, a
 * list that is not one, or a list item that is not an object.
 */
export function wrongShapeOf(ctx: Pick<ConversionContext, 'formId' | 'fields' | 'tree'>, part: JsonObject): string {
  return importFit(ctx, part).problem?.id ?? '';
}

export interface ImportOptions {
  /** When set, catalogue tiles whose RoutePath equals a top-level key (lower case) are marked selected. */
  importModeFlag?: boolean;
  catalogue?: ScheduleCategory[];
}

/**
 * `importDataFromFormJSON`: replaces the record with the return of `text`.
 * Gives an error for a form id outside ITR1..ITR7, and for a document nested
 * deeper than a return or with a member of the wrong shape (the record is then
 * left as it was), else "".
 */
export function importDataFromFormJSON(ctx: ConversionContext, text: string, opts: ImportOptions = {}): string {
  if (typeof text === 'string' && textNestsDeeperThan(text, MAX_RETURN_DEPTH)) return IMPORT_TOO_DEEP;
  const doc = parseReturnText(text);
  const itr = isObj(doc['ITR']) ? (doc['ITR'] as JsonObject) : {};
  const part = isObj(itr[ctx.formId]) ? (itr[ctx.formId] as JsonObject) : {};
  if (wrongShapeOf(ctx, part)) return IMPORT_WRONG_SHAPE;
  ctx.record.reset(ctx.formId);
  if (!/^ITR[1-7]$/.test(ctx.formId)) return IMPORT_BAD_FORM;
  if (recordModelOf(ctx.formId) === 'schema') {
    importSchemaPart(ctx, part, opts);
    importForAMTC(ctx);
    importForSI(ctx);
  } else {
    importSectionPart(ctx, part);
  }
  return '';
}

// ---- schema-path model ----

const STOP: unique symbol = Symbol('stop');

function importSchemaPart(ctx: ConversionContext, part: JsonObject, opts: ImportOptions): void {
  for (const key of Object.keys(part)) {
    if (isForbiddenSegment(key)) continue;
    if (opts.importModeFlag && opts.catalogue) {
      for (const cat of opts.catalogue) {
        for (const tile of cat.child ?? []) {
          if (tile.RoutePath === key.toLowerCase()) tile.isSelected = true;
        }
      }
    }
    const v = part[key];
    if (v !== null && typeof v === 'object') importDataRFormJSON(ctx, v, Titlex(key));
  }
}

/** Loads `value` at `id`; gives STOP when an unknown member inside an object ends the part. */
export function importDataRFormJSON(ctx: ConversionContext, value: unknown, id: string): typeof STOP | void {
  const meta = ctx.fields.get(getMapKey(id));
  if (!meta) return;
  const load = (v: unknown, childId: string): typeof STOP | void => {
    if (v !== null && typeof v === 'object') return importDataRFormJSON(ctx, v, childId);
    ctx.record.setJsonDataByKey(childId, v);
  };
  // An empty object or list keeps its place in the record, so a second export
  // writes it where the first did (its children alone would not recreate it).
  const empty = (meta.DataType === 'object' && isObj(value) && Object.keys(value).length === 0)
    || (meta.DataType === 'array' && Array.isArray(value) && value.length === 0);
  if (empty && ctx.record.getRawDataByKey(id) == null) ctx.record.setJsonDataByKey(id, Array.isArray(value) ? [] : {});
  if (meta.DataType === 'object' && isObj(value)) {
    for (const prop of Object.keys(value)) {
      const childId = `${id}.${Titlex(prop)}`;
      if (isForbiddenSegment(prop) || !ctx.fields.has(getMapKey(childId))) return STOP;
      if (load(value[prop], childId) === STOP) return STOP;
    }
  } else if (meta.DataType === 'array' && Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) {
      const item = value[i];
      if (!isObj(item)) continue;
      for (const prop of Object.keys(item)) {
        const childId = `${id}.${i}.${Titlex(prop)}`;
        if (isForbiddenSegment(prop) || !ctx.fields.has(getMapKey(childId))) continue;
        if (load(item[prop], childId) === STOP) return STOP;
      }
    }
  }
}

/** The key cells of the rows the import lays out for every code of the year (credit years, special-rate sections). */
export const AMTC_YEAR_KEY = 'ScheduleAMTC.ScheduleAMTCDtls.AssYr';
export const SI_SECTION_KEY = 'ScheduleSI.SplCodeRateTax.SecCode';
export const LAID_OUT_ROW_KEYS: readonly string[] = [AMTC_YEAR_KEY, SI_SECTION_KEY];

function codesOf(ctx: ConversionContext, key: string): Array<string | number> {
  return [...(ctx.fields.get(key)?.Enum?.keys() ?? [])];
}

/** Credit rows: one per assessment year code, de-duplicated, sorted by year. */
export function importForAMTC(ctx: ConversionContext): void {
  const part = ctx.record.part;
  if (!isObj(part['ScheduleAMTC'])) part['ScheduleAMTC'] = {};
  const a = part['ScheduleAMTC'] as JsonObject;
  let rows = Array.isArray(a['ScheduleAMTCDtls']) ? (a['ScheduleAMTCDtls'] as JsonObject[]) : [];
  const seen = new Set<unknown>();
  rows = rows.filter((r) => {
    const y = isObj(r) ? r['AssYr'] : undefined;
    if (seen.has(y)) return false;
    seen.add(y);
    return true;
  });
  const amounts = AMTC_AMOUNTS[ctx.formId] ?? AMTC_AMOUNTS['ITR2'];
  for (const code of codesOf(ctx, AMTC_YEAR_KEY)) {
    if (seen.has(code)) continue;
    const row: JsonObject = { AssYr: code };
    for (const k of amounts) row[k] = 0;
    rows.push(row);
  }
  rows.sort((x, y) => Number(String(x['AssYr']).substring(0, 4)) - Number(String(y['AssYr']).substring(0, 4)));
  a['ScheduleAMTCDtls'] = rows;
}

/** Special-rate rows: one per section code, missing ones appended in code order. */
export function importForSI(ctx: ConversionContext): void {
  const part = ctx.record.part;
  if (!isObj(part['ScheduleSI'])) part['ScheduleSI'] = { SplCodeRateTax: [], TotSplRateInc: 0, TotSplRateIncTax: 0 };
  const si = part['ScheduleSI'] as JsonObject;
  if (!Array.isArray(si['SplCodeRateTax'])) si['SplCodeRateTax'] = [];
  const rows = si['SplCodeRateTax'] as JsonObject[];
  const present = new Set(rows.map((r) => (isObj(r) ? r['SecCode'] : undefined)));
  for (const code of codesOf(ctx, SI_SECTION_KEY)) {
    if (!present.has(code)) rows.push({ SecCode: code, SplRatePercent: 1, SplRateInc: 0, SplRateIncTax: 0 });
  }
}

/** Top-level keys in export order: CreationInfo, the form's fixed list, then record order. */
export function getOrderedKeys(formId: string, part: JsonObject): string[] {
  const keys = Object.keys(part);
  const present = new Set(keys);
  const out: string[] = [];
  if (present.has('CreationInfo')) out.push('CreationInfo');
  for (const k of TOP_LEVEL_ORDER[formId] ?? []) if (present.has(k) && k !== 'CreationInfo') out.push(k);
  const listed = new Set(out);
  for (const k of keys) if (!listed.has(k)) out.push(k);
  return out;
}

/** `generateDataRFormJSON`: writes one record value under its JSONTag. */
export function generateDataRFormJSON(fields: FieldTable, value: unknown, id: string, out: JsonObject): void {
  const meta = fields.get(getMapKey(id));
  if (!meta || meta.JSONTag === '') return;
  const tag = meta.JSONTag;
  if (meta.DataType === 'object') {
    if (!isObj(value)) return;
    const o: JsonObject = {};
    out[tag] = o;
    for (const p of Object.keys(value)) generateDataRFormJSON(fields, value[p], `${id}.${Titlex(p)}`, o);
  } else if (meta.DataType === 'array') {
    if (!Array.isArray(value)) return;
    const list: JsonObject[] = [];
    out[tag] = list;
    value.forEach((item, i) => {
      const o: JsonObject = {};
      list.push(o);
      if (isObj(item)) for (const p of Object.keys(item)) generateDataRFormJSON(fields, item[p], `${id}.${i}.${Titlex(p)}`, o);
    });
  } else if (tag !== JSON_KEY_NA_DUMMY) {
    out[tag] = value;
  }
}

// ---- section-path model ----

function jsonIdOf(jsonKey: string, jsonPath: string): string {
  return concreteId(jsonKey, getMapKey(jsonPath), jsonPath);
}

function recordIdOf(key: string, recPath: string): string {
  return concreteId(key, getMapKey(recPath), recPath);
}

function importSectionPart(ctx: ConversionContext, srcPart: JsonObject): void {
  let part = srcPart;
  const hp = HOUSE_PROPERTY_LIST[ctx.formId];
  if ((ctx.assessmentYear ?? '2026') === '2026' && hp) {
    const list = getAnyDataByKey(hp, part);
    if (Array.isArray(list) && list.length > 2) {
      part = JSON.parse(JSON.stringify(part));
      setAnyDataByKey(hp, list.slice(0, 2), part);
    }
  }
  const visit = (node: JTreeNode, recPath: string, jsonPath: string): void => {
    const meta = ctx.fields.get(node.mapId);
    if (!meta || meta.DataType === 'object') {
      for (const c of node.children) visit(c, recPath, jsonPath);
      return;
    }
    if (node.jsonKey === JSON_KEY_NA_ARRAY) {
      import80G(ctx, part);
      return;
    }
    if (node.jsonKey.startsWith('NA')) return;
    const recId = recordIdOf(node.mapId, recPath);
    if (meta.DataType === 'array') {
      const jsonId = jsonIdOf(node.jsonKey, jsonPath);
      const list = getAnyDataByKey(jsonId, part);
      if (!Array.isArray(list)) return;
      for (let i = 0; i < list.length; i++) {
        for (const c of node.children) visit(c, `${recId}.${i}`, `${jsonId}.${i}`);
      }
      return;
    }
    const path = node.jsonKey.startsWith('$') ? node.jsonKey.slice(1) : jsonIdOf(node.jsonKey, jsonPath);
    const v = getAnyDataByKey(path, part);
    if (v !== undefined) ctx.record.setJsonDataByKey(recId, v);
  };
  for (const c of ctx.tree.children) visit(c, '', '');

  const ex = EXEMPT_ALLOWANCES[ctx.formId];
  if (ex) {
    const rows = getAnyDataByKey(ex, ctx.record.part);
    if (Array.isArray(rows)) {
      const kept = rows.filter((r) => !(isObj(r) && r['SalOthAmount'] === 0));
      if (kept.length !== rows.length) setAnyDataByKey(ex, kept, ctx.record.part);
    }
  }
}

/** The four donee lists of the return become consecutive rows of the one record list. */
export function import80G(ctx: ConversionContext, part: JsonObject): void {
  const rows: JsonObject[] = [];
  for (const list of DONATION_LISTS) {
    const items = getAnyDataByKey(list.path, part);
    if (!Array.isArray(items)) continue;
    for (const item of items) {
      if (!isObj(item)) continue;
      const row: JsonObject = {
        DonationType_Dummy1: list.type,
        QualifyingLimit_Dummy1: list.qualifyingLimit,
        DonationEntitled_Dummy1: list.entitled,
      };
      for (const k of ['DoneePAN', 'DoneeWithPanName']) if (hasOwn(item, k)) row[k] = item[k];
      const addr = item['AddressDetail'];
      if (isObj(addr)) {
        const a: JsonObject = {};
        for (const k of ['AddrDetail', 'CityOrTownOrDistrict', 'StateCode', 'PinCode']) if (hasOwn(addr, k)) a[k] = addr[k];
        row['AddressDetail'] = a;
      }
      if (hasOwn(item, 'ArnNbr')) row['ArnNbr'] = item['ArnNbr'];
      const grp: JsonObject = {};
      for (const k of DONATION_AMOUNTS) if (hasOwn(item, k)) grp[k] = item[k];
      row['GrpAmt'] = grp;
      rows.push(row);
    }
  }
  if (rows.length === 0) return;
  const base = ctx.record.getJsonDataByKey(DONATION_ROWS);
  const existing = Array.isArray(base) ? base.length : 0;
  rows.forEach((row, i) => writeRow(ctx, `${DONATION_ROWS}.${existing + i}`, row));
}

/** Writes a row member by member through the typed store (unknown members are dropped). */
function writeRow(ctx: ConversionContext, id: string, value: JsonObject): void {
  for (const k of Object.keys(value)) {
    const v = value[k];
    if (isObj(v)) writeRow(ctx, `${id}.${k}`, v);
    else ctx.record.setJsonDataByKey(`${id}.${k}`, v);
  }
  if (Object.keys(value).length === 0 && ctx.fields.has(getMapKey(id))) ctx.record.setJsonDataByKey(id, {});
}

/** Each record donee row goes, by its type, to one of the four lists of the return. */
export function generate80G(record: ReturnRecord, out: JsonObject): void {
  const rows = record.getRawDataByKey(DONATION_ROWS);
  if (!Array.isArray(rows)) return;
  for (const row of rows) {
    if (!isObj(row)) continue;
    const target = DONATION_LISTS.find((l) => l.type === row['DonationType_Dummy1']);
    if (!target) continue; // a row without a known type has no list to go to
    let list = getAnyDataByKey(target.path, out);
    if (!Array.isArray(list)) {
      setAnyDataByKey(target.path, [], out);
      list = getAnyDataByKey(target.path, out);
    }
    const item: JsonObject = {};
    for (const k of ['DoneePAN', 'DoneeWithPanName']) if (hasOwn(row, k)) item[k] = row[k];
    const grp = row['GrpAmt'];
    if (isObj(grp)) for (const k of DONATION_AMOUNTS) if (hasOwn(grp, k)) item[k] = grp[k];
    if (hasOwn(row, 'ArnNbr')) item['ArnNbr'] = row['ArnNbr'];
    const addr = row['AddressDetail'];
    if (isObj(addr)) {
      const a: JsonObject = {};
      for (const k of DONATION_ADDRESS) if (hasOwn(addr, k)) a[k] = addr[k];
      item['AddressDetail'] = a;
    }
    (list as JsonObject[]).push(item);
  }
}

/**
 * `wrapperGenerateDataRFormJSON`: the return document {"ITR": {"ITR<n>": ...}}
 * built from the record (unsealed).
 */
export function generateReturnDocument(ctx: ConversionContext): JsonObject {
  const part: JsonObject = {};
  const doc: JsonObject = { ITR: { [ctx.formId]: part } };
  const recPart = ctx.record.part;
  if (recordModelOf(ctx.formId) === 'schema') {
    for (const k of getOrderedKeys(ctx.formId, recPart)) generateDataRFormJSON(ctx.fields, recPart[k], k, part);
    return doc;
  }
  const visit = (node: JTreeNode, recPath: string, jsonPath: string): void => {
    const meta = ctx.fields.get(node.mapId);
    if (!meta) {
      for (const c of node.children) visit(c, recPath, jsonPath);
      return;
    }
    const recId = recordIdOf(node.mapId, recPath);
    const raw = ctx.record.getRawDataByKey(recId);
    if (raw === null) return;
    if (meta.DataType === 'object') {
      for (const c of node.children) visit(c, recPath, jsonPath);
    } else if (meta.DataType === 'array') {
      if (node.jsonKey === JSON_KEY_NA_ARRAY) {
        generate80G(ctx.record, part);
        return;
      }
      if (node.jsonKey.startsWith('NA') || !Array.isArray(raw)) return;
      const jsonId = jsonIdOf(node.jsonKey, jsonPath);
      for (let i = 0; i < raw.length; i++) for (const c of node.children) visit(c, `${recId}.${i}`, `${jsonId}.${i}`);
    } else if (!node.jsonKey.startsWith('NA') && !node.jsonKey.startsWith('$')) {
      setAnyDataByKey(jsonIdOf(node.jsonKey, jsonPath), raw, part);
    }
  };
  for (const c of ctx.tree.children) visit(c, '', '');
  return doc;
}
