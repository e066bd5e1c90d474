// Table F of Schedule CG: each rate class's gains by the five periods of
// advance tax. The rows and periods are the same in both individual returns;
// a form gives its rows' words.
import { lines } from './lines';

/** The rows, Sl. No. 1 to 7. */
export const ACCRUAL_ROW_KEYS = [
  'ShortTermUnder20Per', 'ShortTermUnder30Per', 'ShortTermUnderAppRate', 'ShortTermUnderDTAARate',
  'LongTermUnder12_5Per', 'LongTermUnderDTAARate', 'VDATrnsfGainsUnder30Per',
] as const;

export const PERIODS: ReadonlyArray<readonly [string, string]> = [
  ['Upto15Of6', 'Upto 15/6 (i)'],
  ['Upto15Of9', '16/6 to 15/9 (ii)'],
  ['Up16Of9To15Of12', '16/9 to 15/12 (iii)'],
  ['Up16Of12To15Of3', '16/12 to 15/3 (iv)'],
  ['Up16Of3To31Of3', '16/3 to 31/3 (v)'],
];

export interface TableFWords {
  /** The rows' labels, Sl. No. 1 to 7. */
  rows: readonly string[];
  /** Rows and cells ("row" or "row.period") whose save check the page skips. */
  skipSave?: readonly string[];
}

export function accrualTable(depth: number, w: TableFWords): string {
  const skip = new Set(w.skipSave ?? []);
  const ft = (id: string) => (skip.has(id) ? '4' : '');
  const out = ['AccruOrRecOfCG |  | o |  |  |  |  |  | F. Information about accrual/receipt of capital gain'];
  ACCRUAL_ROW_KEYS.forEach((row, i) => {
    out.push(`  ${row} |  | o |  |  |  | ${ft(row)} |  | ${w.rows[i]}`, '    DateRange |  | o |  |  |  |  |  | Amount of income by date of accrual or receipt');
    for (const [p, pl] of PERIODS) out.push(`      ${p} |  | i | amt |  |  | ${ft(`${row}.${p}`)} |  | ${pl}`);
  });
  return lines(depth, out);
}
