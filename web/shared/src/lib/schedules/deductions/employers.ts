// What the employers of a salary schedule decide for the pension-scheme sections.
import { rowNum, rowText, rowValue, type Row } from '../../form-kit/values';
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

/** The employers of a salary schedule as its employer rows hold them. */
export function employerFactsOfRows(employers: readonly Row[]): EmployerFacts[] {
  return (Array.isArray(employers) ? employers : []).map((e) => ({ nature: rowText(e, 'NatureOfEmployment'), name: rowText(e, 'NameOfEmployer') }));
}

/** Every employer's salary rows by nature; `salaryRows` is the rows' place inside an employer row. */
export function salaryByNatureOfRows(employers: readonly Row[], salaryRows: string): Array<{ nature: string; amount: number }> {
  return (Array.isArray(employers) ? employers : []).flatMap((e) => {
    const v = rowValue(e, salaryRows);
    return (Array.isArray(v) ? (v as Row[]) : []).map((x) => ({ nature: rowText(x, 'NatureDesc'), amount: rowNum(x, 'OthAmount') }));
  });
}

/**
 * The salary 80CCD(1) and 80CCD(2) take their share of: each employer's basic salary and dearness
 * allowance from its break-up of salary under 17(1); an employer whose salary is one figure, with no
 * break-up rows, gives that figure (`salaryField`, inside the employer row).
 */
export function basicSalaryOfRows(employers: readonly Row[], salaryRows: string, salaryField: string, basicNatures: readonly string[]): number {
  return (Array.isArray(employers) ? employers : []).reduce((sum, e) => {
    const v = rowValue(e, salaryRows);
    const rows = (Array.isArray(v) ? (v as Row[]) : []).filter((x) => rowText(x, 'NatureDesc') !== '' || rowNum(x, 'OthAmount') !== 0);
    if (!rows.length) return sum + Math.max(0, rowNum(e, salaryField));
    return sum + rows.reduce((s, x) => s + (basicNatures.includes(rowText(x, 'NatureDesc')) ? Math.max(0, rowNum(x, 'OthAmount')) : 0), 0);
  }, 0);
}

/** The salary schedule's exempt allowances include one of this nature (house rent: "10(13A)"). */
export function hasAllowanceOf(allowances: readonly Row[], nature: string): boolean {
  return (Array.isArray(allowances) ? allowances : []).some((x) => rowText(x, 'SalNatureDesc') === nature);
}
