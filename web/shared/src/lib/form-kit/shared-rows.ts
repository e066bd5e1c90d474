// A schedule two forms share is worded and ordered once: its rows (the
// statutory item numbers and labels, the groups that gather them on a screen,
// in the printed form's order) are the shared table. A form whose own rows
// carry other columns (its JSON, type, range, pattern, code list and page of
// each element) takes the shared order and wording with `inSharedWording`:
// every row keeps its own columns, takes the shared label, and sits where the
// shared table puts it. Rows only the form has follow their parent's shared
// rows; rows only the shared table has are not the form's and are left out.

interface Row {
  name: string;
  /** The columns between the name and the label, as written. */
  columns: string[];
  label: string;
  /** A GROUP line: a heading that gathers rows and adds no segment to their paths. */
  group: boolean;
  children: Row[];
}

function parseRows(table: string, where: string): Row {
  const lines = table.split('\n').filter((l) => l.trim() !== '' && !l.trim().startsWith('#'));
  const stack: Row[] = [];
  let root: Row | undefined;
  for (const line of lines) {
    const depth = (line.length - line.trimStart().length) / 2;
    const cols = line.trim().split('|');
    if (cols.length < 9) throw new Error(`too few columns in ${where}: "${line}"`);
    const row: Row = {
      name: cols[0].trim(),
      columns: cols.slice(1, 8).map((c) => c.trim()),
      label: cols.slice(8).join('|').trim(),
      group: cols[1].trim() === 'GROUP',
      children: [],
    };
    stack.length = depth;
    if (depth === 0) {
      if (root) throw new Error(`second root line in ${where}`);
      root = row;
    } else {
      if (!stack[depth - 1]) throw new Error(`indent jumps in ${where} at "${row.name}"`);
      stack[depth - 1].children.push(row);
    }
    stack[depth] = row;
  }
  if (!root) throw new Error(`empty table ${where}`);
  return root;
}

/** The rows below a row, looking through its groups (which add no segment to a path). */
function keyChildren(row: Row): Row[] {
  return row.children.flatMap((c) => (c.group ? keyChildren(c) : [c]));
}

const line = (depth: number, name: string, columns: string[], label: string) =>
  `${'  '.repeat(depth)}${name} | ${columns.join(' | ')} | ${label}`.replace(/ +$/, '');

export interface SharedWordingOptions {
  /** Labels the form words apart, by the row's path below the root ("Salaries.NameOfEmployer"). */
  labels?: Readonly<Record<string, string>>;
  /** Shared groups the form does not draw, by name. */
  withoutGroups?: readonly string[];
  /** Rows the form keys apart: the row's path in the form to the key the shared table gives it there. */
  renamed?: Readonly<Record<string, string>>;
}

/**
 * `own` in the order and wording of `shared`. A row of `own` that the shared table also has must leave its label
 * empty (the shared one, or `options.labels`, is its label), so no label is kept in two places; a row only `own`
 * has brings its own label. The root keeps the form's own name (its page's and tile's) where it gives one.
 */
export function inSharedWording(shared: string, own: string, options: SharedWordingOptions = {}): string {
  const s = parseRows(shared, 'shared table');
  const o = parseRows(own, 'form table');
  if (s.name !== o.name) throw new Error(`shared table ${s.name} is not ${o.name}`);
  const labels = options.labels ?? {};
  const used = new Set<string>();
  const skipGroups = new Set(options.withoutGroups ?? []);
  const out: string[] = [];
  const ownGroups = new Map<string, Row>();
  const collectGroups = (r: Row) => r.children.forEach((c) => (c.group && ownGroups.set(c.name, c), collectGroups(c)));
  const renamed = options.renamed ?? {};
  const sharedKey = (r: Row, path: string) => renamed[path === '' ? r.name : `${path}.${r.name}`] ?? r.name;
  collectGroups(o);

  const labelOf = (path: string, ownRow: Row, sharedLabel: string) => {
    if (ownRow.label !== '') throw new Error(`${path}: the shared table words this row; give a label of the form's own in options.labels`);
    if (path in labels) used.add(path);
    return labels[path] ?? sharedLabel;
  };

  /** Emits `ownRow` (a key row) with its children in shared order, then the children only the form has. */
  const emitKey = (sharedRow: Row | undefined, ownRow: Row, path: string, depth: number) => {
    const label = sharedRow ? labelOf(path, ownRow, sharedRow.label) : ownLabel(path, ownRow);
    out.push(line(depth, ownRow.name, ownRow.columns, label));
    const mine = keyChildren(ownRow);
    const placed = new Set<Row>();
    if (sharedRow) emitChildren(sharedRow.children, mine, placed, path, depth + 1);
    for (const c of mine) if (!placed.has(c)) emitKey(undefined, c, path === '' ? c.name : `${path}.${c.name}`, depth + 1);
  };

  const ownLabel = (path: string, ownRow: Row) => {
    if (path in labels) used.add(path);
    return labels[path] ?? ownRow.label;
  };

  /** The shared children of a row (groups included) that the form has, as `own` columns. */
  const emitChildren = (children: Row[], mine: Row[], placed: Set<Row>, path: string, depth: number) => {
    for (const c of children) {
      if (c.group) {
        // A group without a heading only gathers: its rows sit where it stands.
        if (skipGroups.has(c.name) || c.label === '') {
          emitChildren(c.children, mine, placed, path, depth);
          continue;
        }
        const start = out.length;
        const g = ownGroups.get(c.name);
        // A group the form has keeps its page; one it has not is a heading on the page it is on.
        out.push(line(depth, c.name, g ? g.columns : [...c.columns.slice(0, 6), ''], c.label));
        const before = placed.size;
        emitChildren(c.children, mine, placed, path, depth + 1);
        // A group with nothing of the form's in it is no heading of the form's.
        if (placed.size === before && c.columns[0] === 'GROUP') out.length = start;
        continue;
      }
      const m = mine.find((r) => sharedKey(r, path) === c.name && !placed.has(r));
      if (!m) continue;
      placed.add(m);
      emitKey(c, m, path === '' ? m.name : `${path}.${m.name}`, depth);
    }
  };

  // The schedule's own name (its page's and tile's) is the form's where it gives one.
  out.push(line(0, o.name, o.columns, o.label || s.label));
  const mine = keyChildren(o);
  const placed = new Set<Row>();
  emitChildren(s.children, mine, placed, '', 1);
  for (const c of mine) if (!placed.has(c)) emitKey(undefined, c, c.name, 1);
  const unused = Object.keys(labels).filter((k) => !used.has(k));
  if (unused.length) throw new Error(`labels for rows the form does not have: ${unused.join(', ')}`);
  return `\n${out.join('\n')}\n`;
}
