// Table E of Schedule CG: the six rate classes' losses set off against the
// other classes' gains. The cells each gain row has are the same in both
// individual returns; a form gives its words.
import { type Kind, lines } from './lines';

/** The loss columns, in the printed order. */
export const LOSS_COLUMNS = ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOff12_5Per', 'LtclSetOffDTAARate'] as const;
export type LossColumn = (typeof LOSS_COLUMNS)[number];

/** The gain rows and the loss columns each takes: never its own, and no long-term loss against a short-term gain. */
export const GAIN_ROWS: ReadonlyArray<readonly [row: string, columns: readonly LossColumn[]]> = [
  ['InStcg20Per', ['StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['InStcg30Per', ['StclSetoff20Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['InStcgAppRate', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffDTAARate']],
  ['InStcgDTAARate', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate']],
  ['InLtcg12_5Per', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOffDTAARate']],
  ['InLtcgDTAARate', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOff12_5Per']],
];

export interface TableEWords {
  title: string;
  lossRow: string;
  columns: Readonly<Record<LossColumn, string>>;
  /** The gain rows' labels, in the order of `GAIN_ROWS`. */
  rows: readonly string[];
  income: string;
  /** The remaining gain's label in the row at this place. */
  remaining: (i: number) => string;
  remainingKind: Kind;
  total: string;
  remain: string;
}

export function setOffTable(depth: number, w: TableEWords): string {
  const col = (c: LossColumn) => `    ${c} |  | i | amt |  |  |  |  | ${w.columns[c]}`;
  const out: string[] = [`CurrYrLosses |  | o |  |  |  |  |  | ${w.title}`];
  out.push(`  InLossSetOff |  | o |  |  |  |  |  | ${w.lossRow}`, ...LOSS_COLUMNS.map(col));
  GAIN_ROWS.forEach(([row, cols], i) => {
    out.push(`  ${row} |  | o |  |  |  |  |  | ${w.rows[i]}`);
    out.push(`    CurrYearIncome |  | i | amt |  |  |  |  | ${w.income}`);
    out.push(...cols.map(col));
    out.push(`    CurrYrCapGain |  | ${w.remainingKind} |  |  | ${w.remaining(i)}`);
  });
  out.push(`  TotLossSetOff |  | o |  |  |  |  |  | ${w.total}`, ...LOSS_COLUMNS.map(col));
  out.push(`  LossRemainSetOff |  | o |  |  |  |  |  | ${w.remain}`, ...LOSS_COLUMNS.map(col));
  return lines(depth, out);
}
