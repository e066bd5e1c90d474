// What a form's edit screen shows, in tree order: its fields, the groups
// they sit in, cards for the screens below it, and its tables.
import type { FieldTable, JTreeNode } from '../engine/types';
import { isDatePattern } from '../screens/date-text';

export type LayoutItem =
  | { kind: 'heading'; id: string; depth: number }
  | { kind: 'field'; id: string; depth: number; codes: boolean; date: boolean }
  | { kind: 'page'; id: string; depth: number; url: string }
  | { kind: 'rows'; id: string; depth: number; url: string; columns: string[] }
  | { kind: 'grid'; id: string; depth: number; columns: string[] };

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
          out.push({ kind: 'heading', id: c.mapId, depth });
          walk(c, depth + 1);
        }
      } else if (!isContainer(meta.DataType)) {
        out.push({ kind: 'field', id: c.mapId, depth, codes: meta.Enum.size > 0, date: isDatePattern(meta.Pattern, datePattern) });
      }
    }
  };
  walk(node, 0);
  return out;
}
