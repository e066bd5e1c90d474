// Set-off of the year's capital losses of one rate class against the gains
// of the others. Each loss column is spent on rows in its own order and each
// row takes losses in its own order; the classes and both orders are the
// form's parameters. A class that names no row of another kind (a long-term
// loss, a short-term row) never reaches it.

export interface SetOffOrders<C extends string> {
  /** For each loss column, the income rows it is spent on, in order. */
  lossOrder: Record<C, readonly C[]>;
  /** For each income row, the loss columns it takes, in order. */
  rowOrder: Record<C, readonly C[]>;
}

export interface SetOffTableResult<C extends string> {
  /** cells[row][loss]: the loss of column `loss` set off against row `row`. */
  cells: Record<C, Partial<Record<C, number>>>;
  /** `CurrYrCapGain` per row. */
  gain: Record<C, number>;
  /** `TotLossSetOff` per loss column. */
  setOff: Record<C, number>;
  /** `LossRemainSetOff` per loss column. */
  remaining: Record<C, number>;
}

const pos = (v: number | undefined) => (typeof v === 'number' && Number.isFinite(v) ? Math.max(0, v) : 0);

/** The computed cells: each is min(its column's loss not yet spent, its row's income not yet taken). */
export function setOffCells<C extends string>(
  classes: readonly C[],
  income: Partial<Record<C, number>>,
  loss: Partial<Record<C, number>>,
  orders: SetOffOrders<C>,
): Record<C, Partial<Record<C, number>>> {
  const done = new Map<string, number>();
  const busy = new Set<string>();
  const cell = (row: C, col: C): number => {
    const key = `${row}|${col}`;
    const known = done.get(key);
    if (known !== undefined) return known;
    if (busy.has(key)) return 0;
    busy.add(key);
    const rowsBefore = orders.lossOrder[col].slice(0, orders.lossOrder[col].indexOf(row));
    const colsBefore = orders.rowOrder[row].slice(0, orders.rowOrder[row].indexOf(col));
    const lossLeft = pos(loss[col]) - rowsBefore.reduce((s, r) => s + cell(r, col), 0);
    const incomeLeft = pos(income[row]) - colsBefore.reduce((s, c) => s + cell(row, c), 0);
    const v = Math.max(0, Math.min(lossLeft, incomeLeft));
    busy.delete(key);
    done.set(key, v);
    return v;
  };
  const out = {} as Record<C, Partial<Record<C, number>>>;
  for (const row of classes) {
    out[row] = {};
    for (const col of orders.rowOrder[row] ?? []) {
      if (col !== row && orders.lossOrder[col]?.includes(row)) out[row][col] = cell(row, col);
    }
  }
  return out;
}

/** Gains after set-off, totals and remainders of the cells as they stand (computed or typed). */
export function setOffTable<C extends string>(
  classes: readonly C[],
  income: Partial<Record<C, number>>,
  loss: Partial<Record<C, number>>,
  cells: Record<C, Partial<Record<C, number>>>,
): SetOffTableResult<C> {
  const gain = {} as Record<C, number>;
  const setOff = {} as Record<C, number>;
  const remaining = {} as Record<C, number>;
  for (const c of classes) setOff[c] = 0;
  for (const row of classes) {
    let taken = 0;
    for (const [col, v] of Object.entries(cells[row] ?? {}) as Array<[C, number]>) {
      taken += pos(v);
      setOff[col] = (setOff[col] ?? 0) + pos(v);
    }
    gain[row] = Math.max(0, pos(income[row]) - taken);
  }
  for (const c of classes) remaining[c] = Math.max(0, pos(loss[c]) - setOff[c]);
  return { cells, gain, setOff, remaining };
}

/** Each rule a typed cell may break: alone above what is available, or with its row or column. */
export function typedCellRules<C extends string>(
  row: C,
  col: C,
  value: number,
  income: Partial<Record<C, number>>,
  loss: Partial<Record<C, number>>,
  cells: Record<C, Partial<Record<C, number>>>,
): { cell: boolean; row: boolean; column: boolean } {
  const v = pos(value);
  const rowSum = v + Object.entries(cells[row] ?? {}).reduce((s, [c, x]) => s + (c === col ? 0 : pos(x as number)), 0);
  const colSum = v + (Object.keys(cells) as C[]).reduce((s, r) => s + (r === row ? 0 : pos(cells[r]?.[col])), 0);
  return { cell: v > pos(income[row]) || v > pos(loss[col]), row: rowSum > pos(income[row]), column: colSum > pos(loss[col]) };
}

/** Which rule a typed cell breaks, if any: alone above what is available, or its row or column together. */
export function typedCellFault<C extends string>(
  row: C,
  col: C,
  value: number,
  income: Partial<Record<C, number>>,
  loss: Partial<Record<C, number>>,
  cells: Record<C, Partial<Record<C, number>>>,
): 'cell' | 'row' | 'column' | undefined {
  const f = typedCellRules(row, col, value, income, loss, cells);
  return f.cell ? 'cell' : f.row ? 'row' : f.column ? 'column' : undefined;
}

/** The rate classes of the individual returns' Schedule CG. */
export const CG_RATE_CLASSES = ['st30', 'app', 'st20', 'stTreaty', 'lt12_5', 'ltTreaty'] as const;
export type CgRateClass = (typeof CG_RATE_CLASSES)[number];

/** The individual returns' fixed order of set-off; the long-term losses name no short-term row. */
export const CG_SET_OFF_ORDERS: SetOffOrders<CgRateClass> = {
  lossOrder: {
    st30: ['app', 'st20', 'lt12_5', 'stTreaty', 'ltTreaty'],
    app: ['st30', 'st20', 'lt12_5', 'stTreaty', 'ltTreaty'],
    st20: ['st30', 'app', 'lt12_5', 'stTreaty', 'ltTreaty'],
    stTreaty: ['st30', 'app', 'st20', 'lt12_5', 'ltTreaty'],
    lt12_5: ['ltTreaty'],
    ltTreaty: ['lt12_5'],
  },
  rowOrder: {
    st30: ['app', 'st20', 'stTreaty'],
    app: ['st30', 'st20', 'stTreaty'],
    st20: ['st30', 'app', 'stTreaty'],
    stTreaty: ['st30', 'app', 'st20'],
    lt12_5: ['st30', 'app', 'st20', 'stTreaty', 'ltTreaty'],
    ltTreaty: ['st30', 'app', 'st20', 'lt12_5', 'stTreaty'],
  },
};
