// The donation schedules' duplicate and date checks as predicates.
import { num, str } from '../../form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../form-kit/values';
import { amount, code } from '../amounts';

/** A fund listed by one PAN that may repeat across rows and classes. */
export const EXEMPT_DONEE_PAN = 'AAAAR1077P';

export interface DoneeRow {
  class: string;
  pan: string;
  arn?: string;
  cash?: number;
}

const list = (rows: readonly DoneeRow[]) => (Array.isArray(rows) ? rows : []);
const panOf = (r: DoneeRow | undefined) => code(r?.pan).toUpperCase();

/** The donee PAN of row `at` appears in another class (the exempt PAN never does). */
export function panInOtherClass(rows: readonly DoneeRow[], at: number, exemptPan = EXEMPT_DONEE_PAN): boolean {
  const all = list(rows);
  const mine = all[at];
  const pan = panOf(mine);
  if (pan === '' || pan === exemptPan) return false;
  return all.some((r, i) => i !== at && panOf(r) === pan && code(r?.class) !== code(mine?.class));
}

/** Another row of the same class (D in the forms) with the same PAN and the same reference number. */
export function panAndArnTwice(rows: readonly DoneeRow[], at: number, exemptPan = EXEMPT_DONEE_PAN): boolean {
  const all = list(rows);
  const mine = all[at];
  const pan = panOf(mine);
  if (pan === '' || pan === exemptPan) return false;
  return all.some((r, i) => i !== at && panOf(r) === pan && code(r?.class) === code(mine?.class) && code(r?.arn) === code(mine?.arn));
}

/**
 * Cash given twice against one PAN: row `at` has cash and another row with the PAN has too.
 * `sameClassOnly` looks in the row's own class only (ITR-2), else in every class (ITR-1).
 */
export function cashTwiceForPan(rows: readonly DoneeRow[], at: number, sameClassOnly: boolean, exemptPan = EXEMPT_DONEE_PAN): boolean {
  const all = list(rows);
  const mine = all[at];
  const pan = panOf(mine);
  if (amount(mine?.cash) <= 0 || pan === '' || pan === exemptPan) return false;
  return all.some((r, i) => i !== at && panOf(r) === pan && amount(r?.cash) > 0 && (!sameClassOnly || code(r?.class) === code(mine?.class)));
}

/**
 * The PAN `value` typed in row `at` already stands in another row of the table (case aside).
 * An empty PAN repeats nothing: the empty cell has its own required-field message.
 */
export function panInOtherRow(rows: readonly Row[], at: number, value: unknown): boolean {
  const pan = code(value).toUpperCase();
  if (pan === '') return false;
  return (Array.isArray(rows) ? rows : []).some((x, j) => j !== at && code(rowText(x, 'DoneePAN')).toUpperCase() === pan);
}

/** Cash above the limit against one PAN. */
export function cashAboveLimit(cash: number, cashLimit: number): boolean {
  return amount(cash) > cashLimit;
}

/**
 * An 80GGC contribution date refused: "afterToday" when after today, else "outsideYear"
 * outside the financial year (both "YYYY-MM-DD"; an unreadable date is outside the year).
 */
export function contributionDateRefusal(date: string, today: string, year: { from: string; to: string }): 'afterToday' | 'outsideYear' | undefined {
  const d = code(date);
  if (d === '') return undefined;
  if (!/^\d{4}-\d{2}-\d{2}$/.test(d)) return 'outsideYear';
  const t = code(today);
  if (t !== '' && d > t) return 'afterToday';
  return d < year.from || d > year.to ? 'outsideYear' : undefined;
}

/**
 * The first other row, in table order, with the donee PAN of row `at` (-1 when none,
 * when the row has no PAN, or for the exempt PAN).
 */
export function firstOtherRowWithPan(rows: readonly DoneeRow[], at: number, exemptPan = EXEMPT_DONEE_PAN): number {
  const all = list(rows);
  const pan = panOf(all[at]);
  if (pan === '' || pan === exemptPan) return -1;
  return all.findIndex((r, i) => i !== at && panOf(r) === pan);
}

/**
 * The other rows of row `at`'s class with its donee PAN, in table order, as one scan: "cashTwice"
 * where both rows give cash, "sameArn" where the reference numbers are equal or either is empty,
 * which ends the scan; a later finding replaces an earlier one. `exemptPan` is left out.
 */
export function sameDoneeInClass(rows: readonly DoneeRow[], at: number, exemptPan = ''): 'cashTwice' | 'sameArn' | undefined {
  const all = list(rows);
  const mine = all[at];
  const pan = panOf(mine);
  if (pan === '' || (exemptPan !== '' && pan === exemptPan)) return undefined;
  let found: 'cashTwice' | 'sameArn' | undefined;
  for (let i = 0; i < all.length; i++) {
    const r = all[i];
    if (i === at || panOf(r) !== pan || code(r?.class) !== code(mine?.class)) continue;
    if (amount(r?.cash) > 0 && amount(mine?.cash) > 0) found = 'cashTwice';
    if (code(r?.arn) === code(mine?.arn) || code(r?.arn) === '' || code(mine?.arn) === '') return 'sameArn';
  }
  return found;
}

/** One 80G table's stored rows under its class. */
export interface DoneeTable {
  class: string;
  rows: readonly Row[];
}

/** The cell being checked: the table's place in the list, the row's in the table, the value typed. */
export interface TypedDoneeCell {
  table: number;
  row: number;
  cell: 'pan' | 'cash';
  value: unknown;
}

const doneeOf = (cls: string, x: Row): DoneeRow => ({ class: cls, pan: rowText(x, 'DoneePAN'), arn: rowText(x, 'ArnNbr'), cash: rowNum(x, 'DonationAmtCash') });

/**
 * Every row of the 80G tables as a donee of its class, the checked row holding the value typed.
 * A row not stored yet is added at the end from `pending` (what the page holds of it, if known).
 */
export function doneesWithTyped(tables: readonly DoneeTable[], typed: TypedDoneeCell, pending: Row = {}): { rows: DoneeRow[]; at: number } {
  const rows: DoneeRow[] = [];
  let at = -1;
  const put = (row: DoneeRow) => {
    if (typed.cell === 'pan') row.pan = str(typed.value);
    else row.cash = num(typed.value);
    return row;
  };
  tables.forEach((t, ti) => (Array.isArray(t.rows) ? t.rows : []).forEach((x, j) => {
    const row = doneeOf(t.class, x);
    if (ti === typed.table && j === typed.row) {
      at = rows.length;
      put(row);
    }
    rows.push(row);
  }));
  if (at < 0) at = rows.push(put(doneeOf(tables[typed.table]?.class ?? '', pending))) - 1;
  return { rows, at };
}

/** A PAN typed that is the taxpayer's own or the verifier's. */
export function isOwnPan(value: unknown, own: readonly string[]): boolean {
  const pan = str(value).toUpperCase();
  return pan !== '' && own.some((o) => pan === str(o).toUpperCase());
}
