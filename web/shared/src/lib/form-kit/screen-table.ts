// A form's edit screens, read off the form tree: every node with a page URL
// is one screen. Its route is the page URLs from its section down, and a
// screen that edits one row of a table ends in "/:id".
import type { FieldTable, JTreeNode } from '../engine/types';
import { formLabelKey } from '../engine/messages';

export interface GridSpec {
  table: string;
  ddColumns?: string[];
  /** Rows the computation creates, one per code: drawn without Add and Delete, the code of each row read-only (`ddColumns`). */
  fixedRows?: boolean;
  /** Rows entered on another page and only shown here: every cell read-only, no Add and no Delete. */
  shownOnly?: boolean;
  /**
   * Rows the computation builds from the rows of another table (one per key
   * there), which that table's page adds and deletes: drawn without Add and
   * Delete, each cell editable as its rule says. The table they come from.
   */
  builtFrom?: string;
  /** Drawn as the form prints the table (column headings once, a line per row), with these lines after the rows. */
  printed?: PrintedGrid;
}

/**
 * A grid laid out as the printed form's table: each row numbered (i, ii, ...),
 * then the lines the form prints under the rows (the current year's, the
 * totals), each a label and its figures under the columns they stand in.
 * The fields of those lines are drawn there, not again as lines of the page.
 */
export interface PrintedGrid {
  /** How the rows are numbered: i, ii, iii, ... (the default) or 1, 2, 3, .... */
  numbers?: 'roman' | 'arabic';
  /** A column of codes whose list's order the rows are drawn in, whatever order they are stored in. */
  orderBy?: string;
  /**
   * Each line's label is the field's whose label names it, or the "Total" line's without one; its cells by column.
   * An unnumbered line carries no number of its own (a total under numbered rows).
   */
  after: ReadonlyArray<{ label?: string; unnumbered?: boolean; cells: Readonly<Record<string, string>> }>;
}

export interface ScreenSpec {
  /** Field id of the node the screen edits (without row indices). */
  fieldId: string;
  /** Route below the form library's route. */
  path: string;
  /** The section the screen belongs to (its first id segment). */
  section: string;
  /** Route of the section page. */
  sectionPath: string;
  /** Route of the screen one level up ("" for a section page). */
  parentPath: string;
  rowPage: boolean;
  selector: string;
  title: string;
  breadcrumb: string;
  grids: GridSpec[];
  deleteSelectedObjects: boolean;
}

// What a form adds to its tree: tables edited in place (with drop-down
// columns), screens that delete selected rows, titles with a line break.
export interface ScreenTableOptions {
  formId: string;
  grids: Record<string, GridSpec[]>;
  deleteSelected: ReadonlySet<string>;
  titleBreak: ReadonlySet<string>;
}

export function buildScreens(tree: JTreeNode, fields: FieldTable, options: ScreenTableOptions): ScreenSpec[] {
  const out: ScreenSpec[] = [];
  const visit = (node: JTreeNode, above: JTreeNode[]) => {
    const pages = node.relativeURL ? [...above, node] : above;
    if (node.relativeURL) {
      const meta = fields.get(node.mapId);
      const rowPage = meta?.DataType === 'array';
      const section = node.mapId.split('.')[0];
      const sectionName = fields.get(section)?.FieldName ?? section;
      const own = node.mapId === section ? '' : ' ' + (meta?.FieldName ?? '');
      const path = pages.map((p) => p.relativeURL).join('/') + (rowPage ? '/:id' : '');
      const parent = above.length ? above.map((p) => p.relativeURL).join('/') : '';
      out.push({
        fieldId: node.mapId,
        path,
        section,
        sectionPath: pages[0].relativeURL,
        parentPath: parent,
        rowPage,
        selector: 'app-' + node.relativeURL,
        title: ` ${options.formId} ` + sectionName + own + (options.titleBreak.has(node.mapId) ? '\n' : ''),
        breadcrumb: formLabelKey(options.formId, node.mapId),
        grids: options.grids[node.mapId] ?? [],
        deleteSelectedObjects: options.deleteSelected.has(node.mapId),
      });
    }
    for (const c of node.children) visit(c, pages);
  };
  visit(tree, []);
  return out;
}
