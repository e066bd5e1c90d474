// Credit of alternative minimum tax paid in earlier years (115JD): the
// balance of each year, what this year uses, and this year's own credit.
import { Regime } from '../../tax/age';
import { amount, code } from '../amounts';

/** The year just before this one (the years themselves are the form's code list): its credit cannot have been set off yet. */
export const LAST_CREDIT_YEAR = '2025-26';

export interface CreditRowInput {
  year: unknown;
  gross: unknown;
  setOffEarlier: unknown;
  utilised: unknown;
}

export interface CreditRow {
  year: string;
  gross: number;
  setOffEarlier: number;
  broughtForward: number;
  utilised: number;
  carriedForward: number;
}

export function creditRow(r: CreditRowInput, regime: Regime): CreditRow {
  const year = code(r.year);
  const gross = amount(r.gross);
  const setOffEarlier = year === LAST_CREDIT_YEAR ? 0 : amount(r.setOffEarlier);
  const broughtForward = Math.max(0, gross - setOffEarlier);
  const utilised = regime === 'old' ? amount(r.utilised) : 0;
  const carriedForward = regime === 'old' ? Math.max(0, broughtForward - utilised) : 0;
  return { year, gross, setOffEarlier, broughtForward, utilised, carriedForward };
}

export interface CreditInput {
  regime: Regime;
  rows: readonly CreditRowInput[];
  /** Line 1d (tax on deemed total income) and line 7 (tax under the other provisions). */
  minimumTax: unknown;
  normalTax: unknown;
  /** Reliefs under sections 90 and 91. */
  relief90: unknown;
  relief91: unknown;
}

export interface CreditSchedule {
  rows: CreditRow[];
  minimumTax: number;
  normalTax: number;
  /** Item 3: tax against which credit is available. */
  creditAvailableAgainst: number;
  currentYearCredit: number;
  totalGross: number;
  totalSetOffEarlier: number;
  totalBroughtForward: number;
  totalUtilised: number;
  totalCarriedForward: number;
}

export function creditSchedule(x: CreditInput): CreditSchedule {
  const rows = x.rows.map((r) => creditRow(r, x.regime));
  const minimumTax = amount(x.minimumTax);
  const normalTax = amount(x.normalTax);
  const reliefExcess = Math.max(0, amount(x.relief90) + amount(x.relief91) - normalTax);
  const currentYearCredit = Math.max(0, minimumTax - normalTax - reliefExcess);
  const sum = (f: (r: CreditRow) => number) => rows.reduce((s, r) => s + f(r), 0);
  return {
    rows,
    minimumTax,
    normalTax,
    creditAvailableAgainst: Math.max(0, normalTax - minimumTax),
    currentYearCredit,
    totalGross: sum((r) => r.gross) + currentYearCredit,
    totalSetOffEarlier: sum((r) => r.setOffEarlier),
    totalBroughtForward: sum((r) => r.broughtForward),
    totalUtilised: sum((r) => r.utilised),
    totalCarriedForward: sum((r) => r.carriedForward) + currentYearCredit,
  };
}

/** Indexes of the rows whose year an earlier row already chose. */
export function repeatedCreditYears(years: readonly unknown[]): number[] {
  const seen = new Set<string>();
  const out: number[] = [];
  years.forEach((y, i) => {
    const v = code(y);
    if (!v) return;
    if (seen.has(v)) out.push(i);
    seen.add(v);
  });
  return out;
}

/** The three refusals of the schedule: set-off above gross, use above the balance, total use above item 3. */
export const creditChecks = {
  setOffAboveGross: (r: CreditRow) => r.setOffEarlier > r.gross,
  utilisedAboveBalance: (r: CreditRow) => r.utilised > r.broughtForward,
  totalUtilisedAboveAvailable: (s: CreditSchedule) => s.totalUtilised > s.creditAvailableAgainst,
};
