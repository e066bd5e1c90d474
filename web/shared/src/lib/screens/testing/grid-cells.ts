// Component tests of every form's in-place tables: which screens hold a table
// with coded columns, a stored row that fills each coded column with a code,
// and what the drawn cell must be (a list of the codes' texts, or the chosen
// code's text where the cell is read-only) — never the bare code in a text box.
import type { FieldTable, JTreeNode } from '../../engine/types';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { findNode, rowColumns } from '../../form-kit/screen-layout';
import { placeKind, placeName } from '../place-names';

/** One screen with its in-place tables and their coded columns. */
export interface CodedGridScreen {
  screen: ScreenSpec;
  /** The row the screen edits on a row page ("<table>.0"), else null. */
  rowId: string | null;
  tables: { table: string; columns: string[] }[];
}

/** The screens of a form whose in-place tables have coded columns, each once. */
export function codedGridScreens(screens: readonly ScreenSpec[], tree: JTreeNode, fields: FieldTable): CodedGridScreen[] {
  const out: CodedGridScreen[] = [];
  for (const screen of screens) {
    const tables = screen.grids
      .map((g) => {
        const node = findNode(tree, g.table);
        const columns = node ? rowColumns(node, fields).filter((c) => (fields.get(`${g.table}.${c}`)?.Enum.size ?? 0) > 0) : [];
        return { table: g.table, columns };
      })
      .filter((t) => t.columns.length > 0);
    if (tables.length) out.push({ screen, rowId: screen.rowPage ? `${screen.fieldId}.0` : null, tables });
  }
  return out;
}

/** The concrete id of a table of the screen (below the row a row page edits). */
export function concreteTable(s: CodedGridScreen, table: string): string {
  return s.rowId && table.startsWith(s.screen.fieldId + '.') ? s.rowId + table.slice(s.screen.fieldId.length) : table;
}

/**
 * The stored cells of one row of each table, every coded column with the
 * first code it offers (`offered`, else its list's first): [concrete cell
 * id, code] pairs for the caller's record.
 */
export function codedRowCells(s: CodedGridScreen, fields: FieldTable, offered?: (cellId: string) => Array<string | number>): [string, string | number][] {
  const out: [string, string | number][] = [];
  for (const t of s.tables) {
    for (const c of t.columns) {
      const cell = `${concreteTable(s, t.table)}.0.${c}`;
      const first = (offered?.(cell) ?? [])[0] ?? [...fields.get(`${t.table}.${c}`)!.Enum.keys()][0];
      out.push([cell, first]);
    }
  }
  return out;
}

/**
 * What is wrong with a drawn coded cell, "" when nothing: it must be a
 * <select> whose options are the codes' texts (`labelOf`), or a read-only
 * output showing the text of the code it holds — never a text box.
 */
export function codedCellFault(root: HTMLElement, cellId: string, labelOf: (code: string) => string, shownOf: (code: string) => string = labelOf): string {
  const el = root.querySelector(`[name="${cellId.replace(/["\\]/g, '\\$&')}"]`);
  if (!el) return `${cellId}: not drawn`;
  const tag = el.tagName.toLowerCase();
  if (tag === 'select') {
    const options = [...(el as HTMLSelectElement).options].filter((o) => o.value !== '');
    if (options.length === 0) return `${cellId}: a list without codes`;
    const wrong = options.find((o) => o.textContent?.trim() !== labelOf(o.value));
    return wrong ? `${cellId}: offers "${wrong.textContent?.trim()}" for "${wrong.value}", not "${labelOf(wrong.value)}"` : '';
  }
  if (tag === 'output') {
    const code = el.getAttribute('data-value') ?? '';
    const text = el.textContent?.trim() ?? '';
    return code === '' || text === shownOf(code) ? '' : `${cellId}: read-only cell shows "${text}" for "${code}", not "${shownOf(code)}"`;
  }
  return `${cellId}: a ${tag} (${(el as HTMLInputElement).type}), not a list`;
}

/** The code list's text of a code of a concrete cell ("<table>.0.<column>"), as a page shows it (trimmed). */
const cellMeta = (fields: FieldTable, cellId: string) => fields.get(cellId.replace(/\.\d+(?=\.|$)/g, ''));

export const codeLabelOf = (fields: FieldTable, cellId: string) => (code: string): string => {
  const meta = cellMeta(fields, cellId);
  return (meta?.Enum.get(meta.DataType === 'string' ? code : Number(code)) ?? '').trim();
};

/** A code of a concrete cell as a read-only cell shows it: a state or country by its name, any other by its list's text. */
export const codeShownOf = (fields: FieldTable, cellId: string) => (code: string): string => {
  const meta = cellMeta(fields, cellId);
  const place = meta?.Enum && placeKind(meta.Enum);
  return place ? placeName(place, meta.Enum, code) : codeLabelOf(fields, cellId)(code);
};

/** The faults of every coded cell of the stored row `cells` as drawn under `root` (none: an empty list). */
export const codedGridFaults = (root: HTMLElement, cells: readonly [string, unknown][], fields: FieldTable): string[] =>
  cells.map(([cell]) => codedCellFault(root, cell, codeLabelOf(fields, cell), codeShownOf(fields, cell))).filter((f) => f !== '');
