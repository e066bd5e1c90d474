// The headings of a wide row list, as the form prints such a table: a column
// whose label names a group first ("TDS credit being claimed this year -
// Claimed in own hands") stands under that group's heading, spanning the
// columns beside it that share it, and is headed by its own last part alone.
// The list then stays as wide as its figures, not as its longest label. On
// the row's own page the column stands under that group's heading, and so is
// labelled by its last part there too.

export interface ListHeads {
  /** The heading row over the columns, one cell per run of columns sharing a group ('' where a column has none); null when no column names a group. */
  groups: Array<{ text: string; span: number }> | null;
  /** Each column's own heading. */
  shorts: string[];
}

const PART = ' - ';

export function listHeads(labels: readonly string[]): ListHeads {
  const split = labels.map((l) => {
    const at = l.lastIndexOf(PART);
    return at > 0 ? { group: l.slice(0, at).trim(), short: l.slice(at + PART.length).trim() } : { group: '', short: l };
  });
  if (split.every((s) => s.group === '')) return { groups: null, shorts: [...labels] };
  const groups: Array<{ text: string; span: number }> = [];
  for (const s of split) {
    const last = groups[groups.length - 1];
    if (last && last.text === s.group && s.group !== '') last.span++;
    else groups.push({ text: s.group, span: 1 });
  }
  return { groups, shorts: split.map((s) => s.short) };
}

/** A label under a heading: its own last part when its group is that heading ("No. of shares" under "Opening balance"), else the whole. */
export function underHeading(label: string, heading: string): string {
  const at = label.lastIndexOf(PART);
  return at > 0 && label.slice(0, at).trim() === heading.trim() ? label.slice(at + PART.length).trim() : label;
}

/**
 * The two heading rows of a list with groups: over the columns, each group's heading across its columns and,
 * where a column has no group, that column's own heading standing through both rows (so no cell over it is
 * left empty); under them, the columns that stand under a group. Columns by their index in the list.
 */
export function headRows(groups: NonNullable<ListHeads['groups']>): { top: Array<{ text: string; span: number; col: number }>; under: number[] } {
  const top: Array<{ text: string; span: number; col: number }> = [];
  const under: number[] = [];
  let col = 0;
  for (const g of groups) {
    top.push({ ...g, col });
    if (g.text) for (let k = 0; k < g.span; k++) under.push(col + k);
    col += g.span;
  }
  return { top, under };
}
