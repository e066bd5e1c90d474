// Income heads and gross totals of ITR-1.
import { pos, roundToRupee } from 'orvane-shared';
import { regimeOf } from './context';
import { ID } from './ids';
import { Globals, Row, rowNum, rowText, sumRows, Values } from '../../../../../shared/src/lib/form-kit/values';
import { deductionUs57iia } from '../../../../../shared/src/lib/schedules/heads/other-sources';

export const STANDARD_DEDUCTION = { old: 50000, new: 75000 } as const;
export const SELF_OCCUPIED_INTEREST_LIMIT = 200000;
export const HP_LOSS_LIMIT = -200000;
export const LTCG_112A_CAP = 125000;
/** Allowance codes not exempt under the new regime. */
const OLD_REGIME_ONLY_ALLOWANCES = ['10(5)', '10(13A)', '10(14)(i)', '10(14)(ii)'];

const noSalary = (v: Values) => v.text(ID.employerCategory) === 'NA';

export function grossSalary(v: Values): number {
  if (noSalary(v)) return 0;
  return v.num(ID.salary) + v.num(ID.perquisites) + v.num(ID.profits);
}

/**
 * Allowance amount of a row as the regime allows it (the 10(13A) row takes
 * the HRA computation). The new regime sets the old-regime-only codes to 0;
 * back in the old regime a row gets the amount last saved (or pre-filled)
 * for its code, kept in the working values under the code.
 */
export function allowanceAmount(v: Values, row: Row, hraExempt: number, globals?: Globals): number {
  const code = rowText(row, 'SalNatureDesc');
  const regime = regimeOf(v);
  if (regime === 'new' && OLD_REGIME_ONLY_ALLOWANCES.includes(code)) return 0;
  if (regime === 'old' && code === '10(13A)') return hraExempt;
  if (regime === 'old' && code !== '' && globals?.has(code)) return Number(globals.get(code)) || 0;
  return rowNum(row, 'SalOthAmount');
}

/** Remembers a row's amount under its code, unless the regime holds it at 0. */
export function rememberAllowance(v: Values, globals: Globals, code: string, amount: number): void {
  if (code === '' || code === '10(13A)') return;
  if (regimeOf(v) === 'new' && OLD_REGIME_ONLY_ALLOWANCES.includes(code)) return;
  globals.set(code, amount);
}

export function totalAllowances(v: Values): number {
  if (noSalary(v)) return 0;
  return sumRows(v.rows(ID.allowances), 'SalOthAmount');
}

export function netSalary(v: Values): number {
  if (noSalary(v)) return 0;
  return pos(v.num(ID.grossSalary) - v.num(ID.totalAllowances));
}

/** Standard deduction; undefined (keep the value) while no regime is chosen. */
export function standardDeduction(v: Values): number | undefined {
  if (noSalary(v)) return 0;
  const regime = regimeOf(v);
  if (!regime) return undefined;
  return Math.min(STANDARD_DEDUCTION[regime], v.num(ID.netSalary));
}

export function deduction16(v: Values): number {
  if (noSalary(v)) return 0;
  return v.num(ID.standardDeduction) + v.num(ID.entertainment) + v.num(ID.professionalTax);
}

export function incomeFromSalary(v: Values): number {
  return pos(v.num(ID.netSalary) - v.num(ID.deduction16));
}

/** House rent exemption of section 10(13A). */
export function hraExemption(hraReceived: number, rentPaid: number, basicPlusDA: number, percentOfSalary: number): number {
  const rentOver10 = pos(roundToRupee(rentPaid - 0.1 * basicPlusDA));
  return pos(roundToRupee(Math.min(hraReceived, rentOver10, percentOfSalary)));
}

export interface PropertyIncome {
  annualValueOwned: number;
  thirtyPercent: number;
  interest: number;
  incomeOfHP: number;
}

/** Each property's income; self-occupied interest shares one limit across the rows. */
export function propertyIncomes(v: Values): PropertyIncome[] {
  const regime = regimeOf(v);
  let selfOccupiedLeft = SELF_OCCUPIED_INTEREST_LIMIT;
  return v.rows(ID.properties).map((row) => {
    const type = rowText(row, 'IfLetOut');
    const interestClaimed = rowNum(row, 'Rentdetails.ScheduleUs24B.TotalInterestUs24B');
    const share = rowText(row, 'PropCoOwnedFlg') === 'YES' ? rowNum(row, 'AsseseeShareProperty') : 100;
    let annualValueOwned = 0;
    let thirtyPercent = 0;
    let interest = 0;
    if (type === 'S') {
      if (regime === 'old') {
        interest = Math.min(selfOccupiedLeft, interestClaimed);
        selfOccupiedLeft = pos(selfOccupiedLeft - interestClaimed);
      }
    } else {
      const rent = rowNum(row, 'Rentdetails.AnnualLetableValue');
      const balance = pos(rent - (pos(rowNum(row, 'Rentdetails.RentNotRealized')) + pos(rowNum(row, 'Rentdetails.LocalTaxes'))));
      annualValueOwned = roundToRupee((balance * share) / 100);
      thirtyPercent = balance > 0 ? roundToRupee(0.3 * annualValueOwned) : 0;
      interest = rent > 0 ? interestClaimed : 0;
    }
    const arrears = rowNum(row, 'Rentdetails.ArrearsUnrealizedRentRcvd');
    return {
      annualValueOwned,
      thirtyPercent,
      interest,
      incomeOfHP: annualValueOwned - (pos(thirtyPercent) + pos(interest)) + arrears,
    };
  });
}

export function incomeFromHouseProperty(v: Values): number {
  const sum = v.rows(ID.properties).reduce((s, r) => s + rowNum(r, 'Rentdetails.IncomeOfHP'), 0);
  return Math.max(HP_LOSS_LIMIT, sum);
}

export function deduction57iia(v: Values): number {
  return v.rows(ID.otherSources)
    .filter((r) => rowText(r, 'OthSrcNatureDesc') === 'FAP')
    .reduce((s, r) => s + rowNum(r, 'DeductionUs57iia_Dummy1'), 0);
}

/** Family-pension deduction limit: the 57(iia) deduction with a rupee's leeway for rounding the third. */
export function familyPensionLimit(pension: number, regime: 'old' | 'new' | undefined): number {
  // min(pension / 3 + 1, cap)
  return deductionUs57iia(pension + 3, regime === 'old');
}

export function incomeFromOtherSources(v: Values): number {
  return pos(sumRows(v.rows(ID.otherSources), 'OthSrcOthAmount') - v.num(ID.deduction57iia));
}

export function exemptIncomeTotal(v: Values): number {
  return sumRows(v.rows(ID.exemptRows), 'OthAmount');
}

/** The 112A gain; ITR-1 takes at most the exempt limit (more is refused on entry). */
export function gain112A(v: Values): number {
  return Math.min(LTCG_112A_CAP, pos(v.num(ID.sale112A) - v.num(ID.cost112A)));
}

function headsTotal(v: Values): number {
  const hp = v.num(ID.incomeHP);
  const hpCounted = regimeOf(v) === 'new' && hp < 0 ? 0 : hp;
  return v.num(ID.incomeFromSalary) + hpCounted + v.num(ID.incomeOS);
}

export function grossTotalIncome(v: Values): number {
  return pos(headsTotal(v));
}

export function grossTotalIncomeWith112A(v: Values): number {
  return headsTotal(v) + v.num(ID.gain112A);
}
