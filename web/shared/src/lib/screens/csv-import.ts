// CSV import, export and templates of bulk tables. A cell may be quoted as
// sheets write it (RFC 4180: a comma, a doubled quote or a line break inside
// the quotes belongs to the cell), so an address "12, George St" stays one
// cell; a file without quotes is cut at every comma and line end as before.
// Pure: the screen supplies the field table, the record and its toasts.

import { BasicResult, checkBasic } from '../engine/messages';
import { JsonObject, ReturnRecord, toDecimal, toInteger } from '../engine/record';
import { FieldMetaRecord, FieldTable } from '../engine/types';
import { getMapKey } from '../engine/paths';

export interface CsvErrorRow {
  /** Column position from 1. */
  CNo: number;
  /** Line number, the header being 1. */
  RNo: number;
  err: BasicResult;
}

/** Screen's column table: table id to column paths relative to a row. */
export type CsvColumnTable = Record<string, string[]>;

export interface CsvImportResult {
  ok: boolean;
  /** Header columns whose names are missing (one toast each). */
  headerMismatches: string[];
  errors: CsvErrorRow[];
  /** Accepted rows, cells in column order. */
  rows: string[][];
  /** Lines skipped for a wrong cell count. */
  skippedLines: number[];
}

export const CSV_HEADER_MISMATCH = 'common.errors.csv_header_mismatch';
export const CSV_ROW_SKIP = 'common.errors.csv_row_skip';
export const CSV_IMPORT_FAILED = 'common.errors.csv_import_failed';
export const CSV_NOT_A_NUMBER = 'common.errors.csv_not_a_number';

/**
 * What an amount cell may hold: digits with an optional sign and decimal
 * part, blanks around them. Anything else (words, "12abc", "1e3") would be
 * stored as a wrong or zero amount by the typed store, so it is refused.
 */
const PLAIN_NUMBER = /^\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)\s*$/;

/**
 * Checks one non-empty cell under its column's key: the field's own check,
 * then, for an integer or number column, that the text is a number at all
 * (the bounds test cannot see a text that reads as no number).
 */
export function checkCsvCell(fields: FieldTable, key: string, meta: FieldMetaRecord, cell: string): BasicResult {
  const err = checkBasic(fields, { id: key, name: key, value: cell }, meta.Pattern, meta.DataType, meta.Min, meta.Max);
  if (err[0] !== '') return err;
  if ((meta.DataType === 'integer' || meta.DataType === 'number') && !PLAIN_NUMBER.test(cell)) return [CSV_NOT_A_NUMBER, {}];
  return err;
}

/**
 * The file's lines cut into cells. A cell that begins with a double quote
 * runs to its closing quote: commas, CR and LF inside it are the cell's, and
 * a doubled quote is one quote; whatever follows the closing quote up to the
 * next comma is kept with it. Any other cell is the text between two commas
 * exactly. Lines end at every CR and every LF outside quotes, as before.
 */
export function splitCsvRecords(text: string): string[][] {
  const records: string[][] = [];
  let cells: string[] = [];
  let cell = '';
  let i = 0;
  const n = text.length;
  while (i <= n) {
    if (cell === '' && text.charCodeAt(i) === 0x22 /* " */) {
      // A quoted cell: up to the quote that is not doubled.
      i++;
      for (;;) {
        const q = text.indexOf('"', i);
        if (q < 0) {
          cell += text.slice(i); // never closed: the rest of the file is the cell
          i = n;
          break;
        }
        cell += text.slice(i, q);
        if (text.charCodeAt(q + 1) === 0x22) {
          cell += '"';
          i = q + 2;
        } else {
          i = q + 1;
          break;
        }
      }
    }
    // Up to the next comma or line end.
    let j = i;
    while (j < n) {
      const c = text.charCodeAt(j);
      if (c === 0x2c || c === 0x0d || c === 0x0a) break;
      j++;
    }
    cell += text.slice(i, j);
    cells.push(cell);
    cell = '';
    if (j < n && text.charCodeAt(j) === 0x2c) {
      i = j + 1;
      continue;
    }
    records.push(cells);
    cells = [];
    i = j + 1;
  }
  return records;
}

export function columnName(fields: FieldTable, tableId: string, column: string): string {
  return fields.get(`${tableId}.${column}`)?.FieldName ?? column;
}

/** Header only: each name quoted (quotes doubled) and followed by a comma, no line break. */
export function csvTemplate(fields: FieldTable, tableId: string, columns: string[]): string {
  return columns.map((c) => `"${columnName(fields, tableId, c).replace(/"/g, '""')}",`).join('');
}

// Characters no file system of the filer's takes in a name, and control characters.
const UNSAFE_IN_FILE_NAME = /[\\/:*?"<>|\u0000-\u001f\u007f]+/g;
const TEMPLATE_SUFFIX = '_template.csv';
/** File systems take names of at most 255 bytes. */
const MAX_FILE_NAME_BYTES = 255;
const utf8Length = (t: string) => new TextEncoder().encode(t).length;

/**
 * The name of a table: its own FieldName, else that of the nearest group
 * around it that has one (the scrip tables of 112A and 115AD carry none
 * themselves; their schedules do), else the table's last id segment.
 */
export function tableName(fields: FieldTable, tableId: string): string {
  const key = getMapKey(tableId);
  for (let id = key; id; id = id.includes('.') ? id.slice(0, id.lastIndexOf('.')) : '') {
    const name = String(fields.get(id)?.FieldName ?? '').trim();
    if (name) return name;
  }
  return key.split('.').pop() ?? key;
}

/**
 * A text that serves as (the start of) a file name: unsafe characters become "-", blanks are
 * collapsed, no leading dot or dash, and at most `maxBytes` bytes in UTF-8.
 */
export function fileSafeName(text: string, maxBytes = MAX_FILE_NAME_BYTES): string {
  let chars = [...text.replace(UNSAFE_IN_FILE_NAME, '-').replace(/\s+/g, ' ').trim()];
  while (chars.length && utf8Length(chars.join('')) > maxBytes) chars = chars.slice(0, -1);
  return chars.join('').replace(/^[.\s-]+|[.\s]+$/g, '');
}

/** Whether a name can be given to a saved file as it is. */
export function isSafeFileName(name: string): boolean {
  return name.trim() !== '' && !new RegExp(UNSAFE_IN_FILE_NAME.source).test(name) && !/^[.\s-]/.test(name) && utf8Length(name) <= MAX_FILE_NAME_BYTES;
}

/** "<name of the table>_template.csv" */
export function csvTemplateName(fields: FieldTable, tableId: string): string {
  const room = MAX_FILE_NAME_BYTES - TEMPLATE_SUFFIX.length;
  const base = fileSafeName(tableName(fields, tableId), room) || fileSafeName(getMapKey(tableId).replace(/\./g, '-'), room);
  return base + TEMPLATE_SUFFIX;
}

/**
 * The columns whose header texts are missing from the header line in template
 * order (texts may follow the last). Cells are read in template order, so a
 * reordered header would put values into the wrong columns.
 */
function headerOutOfOrder(header: string, texts: string[], columns: string[]): string[] {
  const missing: string[] = [];
  let from = 0;
  texts.forEach((t, i) => {
    const at = header.indexOf(t, from);
    if (at < 0) missing.push(columns[i]);
    else from = at + t.length;
  });
  return missing;
}

/** Checks a file's text; nothing is written. `null` when the file has fewer than two lines. */
export function checkCsv(fields: FieldTable, tableId: string, columns: string[], text: string): CsvImportResult | null {
  const lines = splitCsvRecords(text);
  if (lines.length < 2) return null;
  // The header's texts as they read unquoted (a template quotes every name).
  const header = lines[0].join(',');
  const headerMismatches = headerOutOfOrder(header, columns.map((c) => columnName(fields, tableId, c)), columns);
  const errors: CsvErrorRow[] = [];
  const rows: string[][] = [];
  const skippedLines: number[] = [];
  const columnMetas = columns.map((c) => {
    const key = `${tableId}.${c}`;
    return { key, meta: fields.get(key) };
  });
  let lineNo = 2;
  for (const cells of lines.slice(1)) {
    if (cells.length === columns.length) {
      cells.forEach((cell, i) => {
        if (cell === '') return;
        const { key, meta } = columnMetas[i];
        if (!meta) return;
        // The message keys leave the row out, so the column's key stands for the cell.
        const err = checkCsvCell(fields, key, meta, cell);
        if (err[0] !== '') errors.push({ CNo: i + 1, RNo: lineNo, err });
      });
      rows.push(cells);
      lineNo++;
    } else if (cells.length > 1) {
      skippedLines.push(lineNo);
      lineNo++;
    }
  }
  return { ok: headerMismatches.length === 0 && errors.length === 0, headerMismatches, errors, rows, skippedLines };
}

/** The checked rows as row objects, typed by the field table; nothing is written. */
export function csvRowObjects(fields: FieldTable, tableId: string, columns: string[], rows: string[][]): JsonObject[] {
  const types = columns.map((c) => fields.get(`${tableId}.${c}`)?.DataType);
  const paths = columns.map((c) => c.split('.'));
  return rows.map((cells) => {
    const row: JsonObject = {};
    cells.forEach((cell, i) => {
      const t = types[i];
      const value = t === 'integer' ? toInteger(cell) : t === 'number' ? toDecimal(cell) : cell;
      const segs = paths[i];
      let at = row;
      for (const s of segs.slice(0, -1)) at = (at[s] ??= {}) as JsonObject;
      at[segs[segs.length - 1]] = value;
    });
    return row;
  });
}

/**
 * Replaces the stored table by the checked rows; a refused result leaves it
 * as it was. The rows are built first and the table is swapped in one write,
 * so a failure on the way puts the old table back and is thrown on.
 */
export function applyCsv(fields: FieldTable, record: ReturnRecord, tableId: string, columns: string[], result: CsvImportResult): boolean {
  if (!result.ok) return false;
  const rows = csvRowObjects(fields, tableId, columns, result.rows);
  const before = record.getRawDataByKey(tableId);
  const kept = before === null ? null : structuredClone(before);
  try {
    record.deleteJSONDataBykey(tableId);
    record.setJsonDataByKey(tableId, rows);
  } catch (e) {
    record.deleteJSONDataBykey(tableId);
    if (kept !== null) record.setJsonDataByKey(tableId, kept);
    throw e;
  }
  return true;
}

/** Toasts an import gives: one error per missing header column, one warning per skipped line. */
export function csvToasts(result: CsvImportResult): Array<{ message: string; icon: 'error' | 'warning' }> {
  const out: Array<{ message: string; icon: 'error' | 'warning' }> = result.headerMismatches.map(() => ({ message: CSV_HEADER_MISMATCH, icon: 'error' }));
  if (result.ok) for (const _ of result.skippedLines) out.push({ message: CSV_ROW_SKIP, icon: 'warning' });
  return out;
}
