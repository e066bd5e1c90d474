// The rows of the set-off tables (Schedules CYLA and BFLA) as both individual
// returns write them: a head's row holds the block of its set-off, and the
// block the cells the head has. Each form gives its heads, their words and
// the kind of each cell.

/** A cell: its key, its kind ("i | amt |  | ") and its label. */
export type LossCell = readonly [name: string, kind: string, label: string];

export const lossCell = ([name, kind, label]: LossCell) => `${name} |  | ${kind} |  |  | ${label}`;

/** The lines at the given depth. */
export const indented = (depth: number, lines: readonly string[]) => lines.map((l) => `${'  '.repeat(depth)}${l}`);

/** A head's row: its key and label, then its block (`IncCYLA`, `IncBFLA`) with the block's cells. */
export const headRow = (key: string, label: string, block: readonly [key: string, label: string], cells: readonly LossCell[]) => [
  `${key} |  | o |  |  |  |  |  | ${label}`,
  `  ${block[0]} |  | o |  |  |  |  |  | ${block[1]}`,
  ...cells.map((c) => '    ' + lossCell(c)),
];

export const CYLA_BLOCK = ['IncCYLA', 'Set-off of current year losses'] as const;
export const BFLA_BLOCK = ['IncBFLA', 'Set-off of brought forward losses'] as const;
