// The engine's generic table: its configuration, the translation of headers
// and key cells, and the pager shown below it. Pure; the component renders.

import { CsvErrorRow } from './csv-import';
import { lookupErrorKey } from '../engine/messages';

export interface GenericColumn {
  headerName?: string;
  headerLabel?: string;
  field: string;
  columnTranslate?: boolean;
  dependentFields?: string[];
  dependentFieldSplitter?: string;
  width?: number;
  minWidth?: number;
  flex?: number;
  autoHeight?: boolean;
  sortable?: boolean;
  editable?: boolean;
  suppressMovable?: boolean;
  lockPosition?: boolean | 'left' | 'right';
  hide?: boolean;
  onCellClicked?: (e: unknown) => void;
}

export interface GenericTableConfig {
  pagination?: boolean;
  pageSize?: number;
  suppressPaginationPanel?: boolean;
  animateRows?: boolean;
  rowSelection?: unknown;
  quickSearch?: boolean;
  paginationAutoPageSize?: boolean;
  domLayout?: 'autoHeight' | 'normal' | 'print';
  gridOptions?: { headerHeight?: number; rowHeight?: number; ensureDomOrder?: boolean; tableName?: string; localeText?: { noRowsToShow?: string } };
  columnDefs: GenericColumn[];
}

/** {translation key: [{key: placeholder, value: replacement}]} */
export type DynamicTranslations = Record<string, Array<{ key: string; value: string }>>;

export type Translate = (key: string, params?: Record<string, unknown>) => string;

/** Tables drawn with the engine's own table style. */
export const STYLED_TABLES = new Set(['fileOrvaneWeb', 'fileItrASuccessor', 'fileItrAPredecessor', 'dscDetails']);

export const PAGE_SIZES = [5, 10, 25, 50];

/** A key without a translation stays as it is. */
function tr(translate: Translate, key: string): string {
  const t = translate(key);
  return typeof t === 'string' && t !== '' ? t : key;
}

export function translateHeaders(columns: GenericColumn[], translate: Translate): GenericColumn[] {
  return columns.map((c) => {
    const t = c.headerLabel ? translate(c.headerLabel) : '';
    return t && t !== c.headerLabel ? { ...c, headerName: t } : c;
  });
}

/**
 * Translates the key cells of the rows. The original key is remembered per
 * row (`__keys`) so that a later translation starts from it again.
 */
export function translateRows(
  rows: Record<string, unknown>[],
  columns: GenericColumn[],
  translate: Translate,
  dynamic: DynamicTranslations[] = [],
): Record<string, unknown>[] {
  const placeholders = new Map<string, Array<{ key: string; value: string }>>();
  for (const d of dynamic) for (const [k, v] of Object.entries(d ?? {})) placeholders.set(k, v);
  return rows.map((row) => {
    const keys = { ...((row['__keys'] as Record<string, string>) ?? {}) };
    const out: Record<string, unknown> = { ...row, __keys: keys };
    for (const c of columns.filter((c) => c.columnTranslate)) {
      const key = keys[c.field] ?? String(row[c.field] ?? '');
      keys[c.field] = key;
      let text = tr(translate, key);
      for (const p of placeholders.get(key) ?? []) text = text.replace(p.key, p.value);
      if (c.dependentFields?.length && c.dependentFieldSplitter) {
        const parts = text.split(c.dependentFieldSplitter);
        out[c.field] = parts[0];
        c.dependentFields.forEach((f, i) => (out[f] = parts[i + 1] ?? ''));
      } else out[c.field] = text;
    }
    return out;
  });
}

export interface PagerState {
  page: number;
  pages: number;
  first: number;
  last: number;
  total: number;
}

/** Rows shown on page `page` (from 1) of `size`: first (page-1)*size+1, last min(page*size, rows). */
export function pagerState(total: number, size: number, page: number): PagerState {
  const pages = Math.max(1, Math.ceil(total / size));
  const p = Math.min(Math.max(1, page), pages);
  return { page: p, pages, first: total === 0 ? 0 : (p - 1) * size + 1, last: Math.min(p * size, total), total };
}

/** The engine's pager shows when the grid's own is suppressed and there are more than 4 rows. */
export const showsPager = (cfg: GenericTableConfig, rows: number) => !!cfg.suppressPaginationPanel && rows > 4;

/** Rows of the CSV error dialog; a key beginning with "form" is the current form's. */
export function csvErrorTableRows(errors: CsvErrorRow[], formId: string, translate: Translate) {
  // A column is named by its header text after its number, as the file's header reads it.
  return errors.map((e) => ({ RNo: e.RNo, CNo: e.column ? `${e.CNo} (${e.column})` : e.CNo, Description: translate(lookupErrorKey(e.err[0], formId), e.err[1]) }));
}

export const CSV_ERROR_TABLE: GenericTableConfig = {
  pagination: true,
  pageSize: 3,
  suppressPaginationPanel: true,
  domLayout: 'autoHeight',
  gridOptions: { headerHeight: 50, rowHeight: 50, ensureDomOrder: true, tableName: 'errorTableDialog' },
  columnDefs: [
    { headerName: 'Row No.', headerLabel: 'common.labels.csv_row_no', field: 'RNo', minWidth: 100, flex: 1, sortable: false, suppressMovable: true },
    { headerName: 'Col. No.', headerLabel: 'common.labels.csv_col_no', field: 'CNo', minWidth: 100, flex: 1, sortable: false, suppressMovable: true },
    { headerName: 'Error Description', headerLabel: 'common.labels.error_description', field: 'Description', minWidth: 100, flex: 3, autoHeight: true, sortable: false, suppressMovable: true },
  ],
};
