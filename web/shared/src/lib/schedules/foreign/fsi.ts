// Schedule FSI: income from outside India and the relief on it, per country
// and head. Shared by ITR-2 and ITR-3.

/** One head of an FSI row (salary, house property, capital gains, other sources). */
export interface FsiHead {
  /** Income from outside India included in total income (column b). */
  income: number;
  /** Tax paid outside India (column c). */
  taxPaidAbroad: number;
  /** Tax payable on that income in India under the normal provisions (column d). */
  taxPayableInIndia: number;
}

export interface FsiTotals {
  income: number;
  taxPaidAbroad: number;
  taxPayableInIndia: number;
  relief: number;
}

export const FSI_HEADS = ['IncFromSal', 'IncFromHP', 'IncCapGain', 'IncOthSrc'] as const;

/** Relief (column e): the lower of the tax paid abroad and the Indian tax on the income. */
export function fsiRelief(taxPaidAbroad: number, taxPayableInIndia: number): number {
  return Math.max(0, Math.min(taxPaidAbroad, taxPayableInIndia));
}

/** The treaty article (column f) is needed only where relief is claimed. */
export function fsiTreatyArticleRequired(relief: number): boolean {
  return relief > 0;
}

/** A row's country-wise total: each column summed over its heads. */
export function fsiCountryTotals(heads: readonly FsiHead[]): FsiTotals {
  const t: FsiTotals = { income: 0, taxPaidAbroad: 0, taxPayableInIndia: 0, relief: 0 };
  for (const h of heads) {
    t.income += h.income;
    t.taxPaidAbroad += h.taxPaidAbroad;
    t.taxPayableInIndia += h.taxPayableInIndia;
    t.relief += fsiRelief(h.taxPaidAbroad, h.taxPayableInIndia);
  }
  return t;
}

/** Positive foreign income is reminded to be shown under its own head too. */
export function fsiIncomeNeedsReminder(income: number): boolean {
  return income > 0;
}
