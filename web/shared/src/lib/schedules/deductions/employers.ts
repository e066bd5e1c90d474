// What the employers of a salary schedule decide for the pension-scheme sections.
import { code } from '../amounts';

export interface EmployerFacts {
  /** The nature of employment ("CGOV", "OTH", "PE", ...). */
  nature: string;
  name: string;
}

/** The natures of a pensioner's former employer. */
export const PENSIONER_NATURES: readonly string[] = ['PE', 'PESG', 'PEPS', 'PEO'];

/**
 * 80CCD(1) of a schedule of several employers: a pensioner among them (the first found ends
 * the scan) reads gross total income; otherwise a named employer makes it read the salary,
 * and no named employer leaves gross total income.
 */
export function ccd1ReadsOfEmployers(employers: readonly EmployerFacts[], pensioners: readonly string[] = PENSIONER_NATURES): 'salary' | 'income' {
  const list = Array.isArray(employers) ? employers : [];
  if (list.some((e) => pensioners.includes(code(e?.nature)))) return 'income';
  return list.some((e) => code(e?.name) !== '') ? 'salary' : 'income';
}

/** The salary 80CCH takes its share of: the rows other than the fund's own in the old regime, the fund's rows in the new. */
export function cchIncomeOfRows(rows: ReadonlyArray<{ nature: string; amount: number }>, fundNature: string, regime: 'old' | 'new' | undefined): number {
  const list = Array.isArray(rows) ? rows : [];
  const fund = regime === 'new';
  return list.reduce((s, r) => s + ((code(r?.nature) === fundNature) === fund ? Math.max(0, Number(r?.amount) || 0) : 0), 0);
}
