// CSV import, export and templates of bulk tables. A cell may be quoted as
// sheets write it (RFC 4180: a comma, a doubled quote or a line break inside
// the quotes belongs to the cell), so an address "12, George St" stays one
// cell; a file without quotes is cut at every comma and line end. A file is
// imported whole or refused whole, each refusal named by line and column.
// Pure: the screen supplies the field table, the record and its toasts.

import { BasicResult, checkBasic, typedAmountFault } from '../engine/messages';
import { JsonObject, ReturnRecord, toDecimal, toInteger } from '../engine/record';
import { FieldMetaRecord, FieldTable } from '../engine/types';
import { getMapKey } from '../engine/paths';

export interface CsvErrorRow {
  /** Column position from 1. */
  CNo: number;
  /** Line number of the file, the header being 1. */
  RNo: number;
  err: BasicResult;
  /** The column's header text, when the error is of one column. */
  column?: string;
}

/** Screen's column table: table id to column paths relative to a row. */
export type CsvColumnTable = Record<string, string[]>;

export interface CsvImportResult {
  ok: boolean;
  /** Header columns whose names are missing (one toast each). */
  headerMismatches: string[];
  /** Why the file is refused, each by line and column; empty when it is accepted. */
  errors: CsvErrorRow[];
  /** Accepted rows, cells in column order. */
  rows: string[][];
}

export const CSV_HEADER_MISMATCH = 'common.errors.csv_header_mismatch';
export const CSV_IMPORT_FAILED = 'common.errors.csv_import_failed';
export const CSV_NOT_A_NUMBER = 'common.errors.csv_not_a_number';
export const CSV_NO_ROWS = 'common.errors.csv_no_rows';
export const CSV_CELL_COUNT = 'common.errors.csv_cell_count';
export const CSV_UNCLOSED_QUOTE = 'common.errors.csv_unclosed_quote';
export const CSV_NOT_A_CODE = 'common.errors.csv_not_a_code';
export const CSV_HEADER_COLUMN = 'common.errors.csv_header_column';
export const CSV_REFUSED = 'common.errors.csv_refused';

/** Codes named in a message; a longer list is cut, the page's drop-down has them all. */
const CODES_NAMED = 12;

/**
 * Checks one non-empty cell under its column's key: for an integer or number
 * column, that the text is a number at all (the bounds test cannot see a
 * text that reads as no number), then the field's own check. A coded
 * column takes one of its codes exactly as written: the drop-down's message
 * would say nothing to a file, so the message names the cell and the codes.
 */
export function checkCsvCell(fields: FieldTable, key: string, meta: FieldMetaRecord, cell: string): BasicResult {
  if (meta.Enum?.size > 0) {
    const codes = [...meta.Enum.keys()].map(String);
    if (!codes.includes(cell)) {
      const named = codes.slice(0, CODES_NAMED).join(', ') + (codes.length > CODES_NAMED ? ', …' : '');
      return [CSV_NOT_A_CODE, { value: cell, codes: named }];
    }
  }
  // A text in an amount is named as such before the pattern's general message.
  if ((meta.DataType === 'integer' || meta.DataType === 'number') && typedAmountFault(cell, meta.DataType) === 'text') return [CSV_NOT_A_NUMBER, {}];
  return checkBasic(fields, { id: key, name: key, value: cell }, meta.Pattern, meta.DataType, meta.Min, meta.Max);
}

/** One record of a file: its cells and the line it begins on (the first line is 1). */
export interface CsvRecord {
  cells: string[];
  line: number;
  /** Position from 1 of a quoted cell that the file never closes (it runs to the file's end). */
  unclosed?: number;
}

/**
 * The file cut into records. A cell that begins with a double quote runs to
 * its closing quote: commas, CR and LF inside it are the cell's, and a
 * doubled quote is one quote; whatever follows the closing quote up to the
 * next comma is kept with it. Any other cell is the text between two commas
 * exactly. Records end at a CR, an LF or a CR LF outside quotes; each of
 * those ends one line of the file, so the line numbers are the ones an
 * editor shows.
 */
export function csvRecords(text: string): CsvRecord[] {
  const records: CsvRecord[] = [];
  let cells: string[] = [];
  let cell = '';
  let line = 1;
  let start = 1;
  let unclosed: number | undefined;
  let i = 0;
  const n = text.length;
  const breaks = (from: number, to: number) => {
    for (let k = from; k < to; k++) {
      const c = text.charCodeAt(k);
      if (c === 0x0a || (c === 0x0d && text.charCodeAt(k + 1) !== 0x0a)) line++;
    }
  };
  while (i <= n) {
    if (cell === '' && text.charCodeAt(i) === 0x22 /* " */) {
      // A quoted cell: up to the quote that is not doubled.
      i++;
      for (;;) {
        const q = text.indexOf('"', i);
        if (q < 0) {
          cell += text.slice(i); // never closed: the rest of the file is the cell
          breaks(i, n);
          unclosed = cells.length + 1;
          i = n;
          break;
        }
        cell += text.slice(i, q);
        breaks(i, q);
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
    records.push(unclosed === undefined ? { cells, line: start } : { cells, line: start, unclosed });
    cells = [];
    unclosed = undefined;
    // CR LF is one line end.
    i = j < n && text.charCodeAt(j) === 0x0d && text.charCodeAt(j + 1) === 0x0a ? j + 2 : j + 1;
    line++;
    start = line;
  }
  return records;
}

/** The file's records' cells (see `csvRecords`). */
export function splitCsvRecords(text: string): string[][] {
  return csvRecords(text).map((r) => r.cells);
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

/** A line with nothing on it (as a spreadsheet ends a file): no row. */
const isEmptyLine = (r: CsvRecord) => r.cells.length === 1 && r.cells[0].trim() === '' && r.unclosed === undefined;

/**
 * A line's cells in column order. The template ends every line with a comma
 * (each name is followed by one), so one empty cell past the last column is
 * that comma, not a cell; any other count is refused.
 */
function rowCells(cells: string[], count: number): string[] | null {
  if (cells.length === count) return cells;
  if (cells.length === count + 1 && cells[count].trim() === '') return cells.slice(0, count);
  return null;
}

/**
 * Checks a file's text; nothing is written. A file is taken whole or not at
 * all: a missing header column, a line of another cell count, a quote never
 * closed, a failing cell or no data line at all refuses it, each with its
 * line (the header is line 1), column and reason.
 */
export function checkCsv(fields: FieldTable, tableId: string, columns: string[], text: string): CsvImportResult {
  const records = csvRecords(text);
  const names = columns.map((c) => columnName(fields, tableId, c));
  const errors: CsvErrorRow[] = [];
  const rows: string[][] = [];
  const head = records[0] ?? { cells: [''], line: 1 };
  // The header's texts as they read unquoted (a template quotes every name).
  const headerMismatches = headerOutOfOrder(head.cells.join(','), names, columns);
  for (const c of headerMismatches) {
    const i = columns.indexOf(c);
    errors.push({ CNo: i + 1, RNo: 1, err: [CSV_HEADER_COLUMN, { name: names[i] }], column: names[i] });
  }
  const columnMetas = columns.map((c) => {
    const key = `${tableId}.${c}`;
    return { key, meta: fields.get(key) };
  });
  for (const r of records.slice(1)) {
    if (isEmptyLine(r)) continue;
    if (r.unclosed !== undefined) {
      errors.push({ CNo: r.unclosed, RNo: r.line, err: [CSV_UNCLOSED_QUOTE, {}], column: names[r.unclosed - 1] });
      continue;
    }
    const cells = rowCells(r.cells, columns.length);
    if (!cells) {
      // The first column the line misses, or the first it has too many.
      const at = Math.min(r.cells.length, columns.length) + 1;
      errors.push({ CNo: at, RNo: r.line, err: [CSV_CELL_COUNT, { found: r.cells.length, expected: columns.length }], column: names[at - 1] });
      continue;
    }
    cells.forEach((cell, i) => {
      if (cell === '') return;
      const { key, meta } = columnMetas[i];
      if (!meta) return;
      // The message keys leave the row out, so the column's key stands for the cell.
      const err = checkCsvCell(fields, key, meta, cell);
      if (err[0] !== '') errors.push({ CNo: i + 1, RNo: r.line, err, column: names[i] });
    });
    rows.push(cells);
  }
  if (rows.length === 0 && !errors.some((e) => e.RNo > 1)) {
    errors.push({ CNo: 1, RNo: 2, err: [CSV_NO_ROWS, {}] });
  }
  errors.sort((a, b) => a.RNo - b.RNo || a.CNo - b.CNo);
  return { ok: errors.length === 0, headerMismatches, errors, rows };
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

/** Toasts an import gives: one error per missing header column, and one saying a refused file changed nothing. */
export function csvToasts(result: CsvImportResult): Array<{ message: string; icon: 'error' | 'warning' }> {
  const out: Array<{ message: string; icon: 'error' | 'warning' }> = result.headerMismatches.map(() => ({ message: CSV_HEADER_MISMATCH, icon: 'error' }));
  if (!result.ok) out.push({ message: CSV_REFUSED, icon: 'error' });
  return out;
}
