// Table rows of edit screens: list state (add/edit/delete enabled), detail
// routes, deletion order, and the working list of grid rows a screen keeps.

import { FieldTable } from '../engine/types';
import { ReturnRecord } from '../engine/record';
import { getMapKey } from '../engine/paths';

/** Add is refused once a table with a `Max` other than 0 holds `Max` rows. */
export function isAddDisabled(fields: FieldTable, tableId: string, rowCount: number): boolean {
  const max = fields.get(getMapKey(tableId))?.Max ?? 0;
  return max !== 0 && rowCount >= max;
}

export const isEditDisabled = (ticked: boolean[]) => ticked.filter(Boolean).length !== 1;
export const isDeleteDisabled = (ticked: boolean[]) => !ticked.some(Boolean);

/** Last three segments (fewer when shorter), joined with "-", lower case. */
export function detailRoute(id: string): string {
  return id.split('.').slice(-3).join('-').toLowerCase();
}

/** Route of a row's detail page, below the current top URL. */
export function rowDetailUrl(topUrl: string, tableId: string, rowId: string): string {
  return `${topUrl}/${detailRoute(tableId)}/${rowId}`;
}

/** Id of the row an Add opens: the one after the stored rows. */
export function addRowId(record: ReturnRecord, tableId: string): string {
  const rows = record.getJsonDataByKey(tableId);
  return `${tableId}.${Array.isArray(rows) ? rows.length : 0}`;
}

/**
 * Deletes the ticked rows from the highest index down so that lower indices
 * stay valid. Returns the deleted indices in deletion order.
 */
export function deleteTickedRows(record: ReturnRecord, tableId: string, ticked: boolean[]): number[] {
  const order = ticked.map((t, i) => (t ? i : -1)).filter((i) => i >= 0).sort((a, b) => b - a);
  for (const i of order) record.deleteJSONDataBykey(`${tableId}.${i}`);
  return order;
}

/** Where focus goes after a deletion: "add another" when the last row went, else the next row's selector. */
export function focusAfterDelete(tableId: string, deleted: number[], rowCountBefore: number): string {
  if (deleted.length === 0) return '';
  const last = Math.max(...deleted);
  if (last === rowCountBefore - 1) return `${tableId}_add_another`;
  return `${tableId}.${Math.min(...deleted) + 1}_cb`;
}

/** For each row, the value at a dotted relative path ("" when a step is missing). */
export function porcessforDD(rows: unknown[], path: string): unknown[] {
  return rows.map((row) => {
    let v: unknown = row;
    for (const s of path.split('.')) {
      if (v === null || typeof v !== 'object' || !(s in (v as object))) return '';
      v = (v as Record<string, unknown>)[s];
    }
    return v;
  });
}

/** Working list of a grid table, with the value lists of its drop-down columns. */
export class GridRows {
  rows: Record<string, unknown>[];
  dropDowns: Map<string, unknown[]>;

  constructor(rows: unknown[], readonly ddColumns: string[] = []) {
    this.rows = rows.map((r) => (r && typeof r === 'object' ? (r as Record<string, unknown>) : {}));
    this.dropDowns = new Map(ddColumns.map((c) => [c, porcessforDD(this.rows, c)]));
  }

  get length() {
    return this.rows.length;
  }

  /** Appends an empty row; refused at the table's capacity. Returns the new index or -1. */
  add(max = 0): number {
    if (max !== 0 && this.rows.length >= max) return -1;
    this.rows.push({});
    for (const list of this.dropDowns.values()) list.push('');
    return this.rows.length - 1;
  }

  remove(index: number): boolean {
    if (index < 0 || index >= this.rows.length) return false;
    this.rows.splice(index, 1);
    for (const list of this.dropDowns.values()) list.splice(index, 1);
    return true;
  }

  setDropDown(column: string, index: number, value: unknown): void {
    const list = this.dropDowns.get(column);
    if (list && index >= 0 && index < list.length) list[index] = value;
  }
}

/** On save: stored rows beyond the working list are deleted, last first. */
export function trimStoredRows(record: ReturnRecord, tableId: string, keep: number): number {
  const rows = record.getJsonDataByKey(tableId);
  const n = Array.isArray(rows) ? rows.length : 0;
  for (let i = n - 1; i >= keep; i--) record.deleteJSONDataBykey(`${tableId}.${i}`);
  return Math.max(0, n - keep);
}

const ROMAN: Array<[number, string]> = [
  [1000, 'm'], [900, 'cm'], [500, 'd'], [400, 'cd'], [100, 'c'], [90, 'xc'], [50, 'l'], [40, 'xl'], [10, 'x'], [9, 'ix'], [5, 'v'], [4, 'iv'], [1, 'i'],
];
function roman(n: number): string {
  let out = '';
  for (const [v, s] of ROMAN) while (n >= v) (out += s), (n -= v);
  return out;
}

/** Serial label of row number n. */
export function getModifiedSlNo(n: number, style: string): string {
  if (style === 'roman-small') return roman(n);
  if (style === 'roman-upper') return roman(n).toUpperCase();
  if (style === 'lowercase') return String.fromCharCode(96 + n);
  if (style !== '') return `${style}${n}`;
  return String(n);
}

/**
 * Row numbers in the order of a code list: each row placed by its code, a code the list lacks last, the stored
 * order kept among equals (a table the computation keeps one row per code of, drawn as the form lists the codes).
 */
export function inCodeOrder(rows: readonly number[], codeOf: (row: number) => string, codes: readonly string[]): number[] {
  const place = (i: number) => {
    const at = codes.indexOf(codeOf(i));
    return at < 0 ? codes.length : at;
  };
  return rows.map((i) => [place(i), i] as const).sort((a, b) => a[0] - b[0] || a[1] - b[1]).map(([, i]) => i);
}
