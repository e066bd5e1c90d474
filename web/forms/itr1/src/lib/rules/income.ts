// Income heads and gross totals of ITR-1.
import { pos } from 'orvane-shared';
import { ID, REGIME } from './ids';
import { Globals, Row, rowNum, rowText, sumRows, Readers } from 'orvane-shared/lib/form-kit/values';
import {
  allowanceUnderRegime, hraExemption, keepsAllowanceMemory, standardDeduction as sectionStandardDeduction,
} from 'orvane-shared/lib/schedules/heads/salary';
import { propertiesFigures, PropertyFigures } from 'orvane-shared/lib/schedules/heads/house-property';
import { deductionUs57iiaLimit } from 'orvane-shared/lib/schedules/heads/other-sources';
import { grossTotalIncomeOf, grossTotalIncomeWith112AOf, type HeadTotals } from 'orvane-shared/lib/schedules/heads/gross-total';
import { taxedRegime, regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';

export { STANDARD_DEDUCTION, hraExemption } from 'orvane-shared/lib/schedules/heads/salary';
export { SELF_OCCUPIED_INTEREST_LIMIT } from 'orvane-shared/lib/schedules/heads/house-property';
export const HP_LOSS_LIMIT = -200000;
export const LTCG_112A_CAP = 125000;

const noSalary = (v: Readers) => v.s(ID.employerCategory) === 'NA';

export function grossSalary(v: Readers): number {
  if (noSalary(v)) return 0;
  return v.n(ID.salary) + v.n(ID.perquisites) + v.n(ID.profits);
}

/**
 * Allowance amount of a row as the regime allows it (the 10(13A) row takes
 * the HRA computation). The new regime sets the old-regime-only codes to 0;
 * back in the old regime a row gets the amount last saved (or pre-filled)
 * for its code, kept in the working values under the code.
 */
export function allowanceAmount(v: Readers, row: Row, hraExempt: number, globals?: Globals): number {
  const code = rowText(row, 'SalNatureDesc');
  const regime = taxedRegime(REGIME, v);
  if (regime === 'new') return allowanceUnderRegime(regime, code, rowNum(row, 'SalOthAmount'));
  if (regime === 'old' && code === '10(13A)') return hraExempt;
  if (regime === 'old' && code !== '' && globals?.has(code)) return Number(globals.get(code)) || 0;
  return rowNum(row, 'SalOthAmount');
}

/** Remembers a row's amount under its code, unless the regime holds it at 0. */
export function rememberAllowance(v: Readers, globals: Globals, code: string, amount: number): void {
  const regime = taxedRegime(REGIME, v);
  if (code === '' || code === '10(13A)') return;
  if (regime && !keepsAllowanceMemory(regime, code)) return;
  globals.set(code, amount);
}

export function totalAllowances(v: Readers): number {
  if (noSalary(v)) return 0;
  return sumRows(v.rows(ID.allowances), 'SalOthAmount');
}

export function netSalary(v: Readers): number {
  if (noSalary(v)) return 0;
  return pos(v.n(ID.grossSalary) - v.n(ID.totalAllowances));
}

/** Standard deduction; undefined (keep the value) while no regime is chosen. */
export function standardDeduction(v: Readers): number | undefined {
  if (noSalary(v)) return 0;
  const regime = taxedRegime(REGIME, v);
  if (!regime) return undefined;
  return sectionStandardDeduction(regime, v.n(ID.netSalary));
}

export function deduction16(v: Readers): number {
  if (noSalary(v)) return 0;
  return v.n(ID.standardDeduction) + v.n(ID.entertainment) + v.n(ID.professionalTax);
}

export function incomeFromSalary(v: Readers): number {
  return pos(v.n(ID.netSalary) - v.n(ID.deduction16));
}

export type PropertyIncome = Pick<PropertyFigures, 'annualValueOwned' | 'thirtyPercent' | 'interest'> & { incomeOfHP: number };

/** Each property's income; self-occupied interest shares one limit across the rows. */
export function propertyIncomes(v: Readers): PropertyIncome[] {
  const regime = regimeOrDefault(REGIME, v);
  const rows = v.rows(ID.properties);
  const figures = propertiesFigures(
    rows.map((row) => ({
      type: rowText(row, 'IfLetOut'),
      letableValue: rowNum(row, 'Rentdetails.AnnualLetableValue'),
      rentNotRealized: rowNum(row, 'Rentdetails.RentNotRealized'),
      localTaxes: rowNum(row, 'Rentdetails.LocalTaxes'),
      share: rowText(row, 'PropCoOwnedFlg') === 'YES' ? rowNum(row, 'AsseseeShareProperty') : 100,
      interestClaimed: rowNum(row, 'Rentdetails.ScheduleUs24B.TotalInterestUs24B'),
      arrears: rowNum(row, 'Rentdetails.ArrearsUnrealizedRentRcvd'),
    })),
    regime,
  );
  return figures.map((f) => ({
    annualValueOwned: f.annualValueOwned,
    thirtyPercent: f.thirtyPercent,
    interest: f.interest,
    incomeOfHP: f.income,
  }));
}

export function incomeFromHouseProperty(v: Readers): number {
  const sum = v.rows(ID.properties).reduce((s, r) => s + rowNum(r, 'Rentdetails.IncomeOfHP'), 0);
  return Math.max(HP_LOSS_LIMIT, sum);
}

export function deduction57iia(v: Readers): number {
  return v.rows(ID.otherSources)
    .filter((r) => rowText(r, 'OthSrcNatureDesc') === 'FAP')
    .reduce((s, r) => s + rowNum(r, 'DeductionUs57iia_Dummy1'), 0);
}

/** Family-pension deduction limit: the 57(iia) deduction with a rupee's leeway for rounding the third. */
export function familyPensionLimit(pension: number, regime: 'old' | 'new' | undefined): number {
  return deductionUs57iiaLimit(pension, regime === 'old');
}

export function incomeFromOtherSources(v: Readers): number {
  return pos(sumRows(v.rows(ID.otherSources), 'OthSrcOthAmount') - v.n(ID.deduction57iia));
}

export function exemptIncomeTotal(v: Readers): number {
  return sumRows(v.rows(ID.exemptRows), 'OthAmount');
}

/** The 112A gain; ITR-1 takes at most the exempt limit (more is refused on entry). */
export function gain112A(v: Readers): number {
  return Math.min(LTCG_112A_CAP, pos(v.n(ID.sale112A) - v.n(ID.cost112A)));
}

const heads = (v: Readers): HeadTotals => ({
  others: [v.n(ID.incomeFromSalary), v.n(ID.incomeOS)],
  houseProperty: v.n(ID.incomeHP),
  regime: taxedRegime(REGIME, v),
});

export function grossTotalIncome(v: Readers): number {
  return grossTotalIncomeOf(heads(v));
}

export function grossTotalIncomeWith112A(v: Readers): number {
  return grossTotalIncomeWith112AOf({ ...heads(v), ltcg112A: v.n(ID.gain112A) });
}
