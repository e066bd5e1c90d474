// What a form's edit screen shows, in tree order: its fields, the groups
// they sit in, cards for the screens below it, and its tables.
import type { FieldTable, JTreeNode } from '../engine/types';
import { isDatePattern } from '../screens/date-text';

export type FieldItem = { kind: 'field'; id: string; depth: number; codes: boolean; date: boolean };

export type LayoutItem =
  | { kind: 'heading'; id: string; depth: number }
  | FieldItem
  | { kind: 'page'; id: string; depth: number; url: string }
  | { kind: 'rows'; id: string; depth: number; url: string; columns: string[] }
  | { kind: 'grid'; id: string; depth: number; columns: string[] }
  // A line of a schedule as the form prints it: its label (`id`'s), its figures side by side
  // (null where the line has none) and the fields that go with it beneath them.
  | { kind: 'line'; id: string; depth: number; cells: ReadonlyArray<FieldItem | null>; extras: readonly FieldItem[] }
  // The headings over the figures of the lines that follow: each the label of `columns`' ids.
  | { kind: 'columns'; id: string; depth: number; columns: readonly string[] };

/** A page's own arrangement of its layout (the lines of a schedule in printed order). */
export type PageLayout = (items: readonly LayoutItem[]) => LayoutItem[];

const isContainer = (t?: string) => t === 'object' || t === 'array';

/** The leaf columns of a table's row, relative to the row ("Address.PinCode"). */
export function rowColumns(table: JTreeNode, fields: FieldTable): string[] {
  const out: string[] = [];
  const walk = (n: JTreeNode) => {
    for (const c of n.children) {
      const t = fields.get(c.mapId)?.DataType;
      if (t === 'array') continue; // nested tables have their own screens or grids
      if (t === 'object') walk(c);
      else out.push(c.mapId.slice(table.mapId.length + 1));
    }
  };
  walk(table);
  return out;
}

export function findNode(tree: JTreeNode, id: string): JTreeNode | undefined {
  if (tree.mapId === id) return tree;
  for (const c of tree.children) {
    if (id === c.mapId || id.startsWith(c.mapId + '.')) {
      const hit = findNode(c, id);
      if (hit) return hit;
    }
  }
  // A group's id ("<key>.<key>_Gr<n>") is no prefix of where it sits: search the whole tree.
  return tree.mapId === '' ? anywhere(tree, id) : undefined;
}

function anywhere(node: JTreeNode, id: string): JTreeNode | undefined {
  for (const c of node.children) {
    if (c.mapId === id) return c;
    const hit = anywhere(c, id);
    if (hit) return hit;
  }
  return undefined;
}

/** `datePattern` is the form's date pattern: fields with it get the date picker. */
export function screenLayout(node: JTreeNode, fields: FieldTable, datePattern: string): LayoutItem[] {
  const out: LayoutItem[] = [];
  const walk = (n: JTreeNode, depth: number) => {
    for (const c of n.children) {
      const meta = fields.get(c.mapId);
      if (!meta) continue;
      if (meta.DataType === 'array') {
        if (c.relativeURL) out.push({ kind: 'rows', id: c.mapId, depth, url: c.relativeURL, columns: rowColumns(c, fields) });
        else out.push({ kind: 'grid', id: c.mapId, depth, columns: rowColumns(c, fields) });
      } else if (meta.DataType === 'object') {
        if (c.relativeURL) out.push({ kind: 'page', id: c.mapId, depth, url: c.relativeURL });
        else {
          const at = out.length;
          out.push({ kind: 'heading', id: c.mapId, depth });
          walk(c, depth + 1);
          // A heading over nothing is left out, and so is one over a single table that carries the same title.
          const under = out.slice(at + 1);
          const table = under.length === 1 && (under[0].kind === 'grid' || under[0].kind === 'rows') ? under[0] : undefined;
          if (under.length === 0 || (table && fields.get(table.id)?.FieldName === meta.FieldName)) out.splice(at, 1);
        }
      } else if (!isContainer(meta.DataType)) {
        out.push({ kind: 'field', id: c.mapId, depth, codes: meta.Enum.size > 0, date: isDatePattern(meta.Pattern, datePattern) });
      }
    }
  };
  walk(node, 0);
  return out;
}

/**
 * A table's columns in the order its printed form gives them (`order`, e.g. the
 * table's CSV columns, which follow the printed form), the rest after them as
 * they stand; the identity columns of a scrip (acquired, ISIN, name) then lead
 * its row instead of trailing its amounts.
 */
export function inPrintedOrder(columns: readonly string[], order: readonly string[] = []): string[] {
  const listed = order.filter((c) => columns.includes(c));
  return [...listed, ...columns.filter((c) => !listed.includes(c))];
}

/** The layout with each table's columns in printed order, where `orders` gives one for the table. */
export function withPrintedColumns(items: LayoutItem[], orders: Readonly<Record<string, readonly string[]>> = {}): LayoutItem[] {
  return items.map((i) => ((i.kind === 'rows' || i.kind === 'grid') && orders[i.id] ? { ...i, columns: inPrintedOrder(i.columns, orders[i.id]) } : i));
}

/** The layout without the items drawn on the edit screen only (`ids`) and what lies below each of them. */
export function withoutScreenOnly(items: LayoutItem[], ids: ReadonlySet<string>): LayoutItem[] {
  const out: LayoutItem[] = [];
  let below = -1;
  for (const item of items) {
    if (below >= 0 && item.depth > below) continue;
    below = ids.has(item.id) ? item.depth : -1;
    if (below < 0) out.push(item);
  }
  return out;
}
