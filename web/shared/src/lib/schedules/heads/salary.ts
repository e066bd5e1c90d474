// Arithmetic of the head "Salaries" shared by the forms with a salary
// schedule: break-up totals, net salary, section 16 and the section 10 limits.
import type { Regime } from '../../tax/age';
import { pos, roundToRupee } from '../../tax/rounding';

export type { Regime };

/** A typed amount as a number; text or an empty cell counts as 0, never NaN. */
export function amountOf(v: unknown): number {
  if (v === undefined || v === null || v === '') return 0;
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
}

/** Sum of break-up amounts (17(1), 17(2), 17(3), 89A rows). */
export function breakUpTotal(amounts: readonly unknown[]): number {
  return amounts.reduce<number>((s, a) => s + amountOf(a), 0);
}

export interface EmployerSalary {
  salary: number;
  perquisites: number;
  profits: number;
  notified89A?: number;
  notifiedOther89A?: number;
  notifiedPriorYear89A?: number;
}

export function employerGrossSalary(e: EmployerSalary): number {
  return e.salary + e.perquisites + e.profits + (e.notified89A ?? 0) + (e.notifiedOther89A ?? 0) + (e.notifiedPriorYear89A ?? 0);
}

export function netSalary(totalGross: number, exemptAllowances: number, relief89A = 0): number {
  return pos(totalGross - exemptAllowances - relief89A);
}

export const STANDARD_DEDUCTION: Readonly<Record<Regime, number>> = { old: 50000, new: 75000 };

/** Section 16(ia): the regime's amount, at most the net salary. */
export function standardDeduction(regime: Regime, net: number): number {
  return Math.min(STANDARD_DEDUCTION[regime], pos(net));
}

export const ENTERTAINMENT_LIMIT = 5000;

/** Section 16(ii): a fifth of the basic salary, at most 5,000. */
export function entertainmentLimit(basicSalary: number): number {
  return Math.min(ENTERTAINMENT_LIMIT, 0.2 * pos(basicSalary));
}

export function incomeUnderSalaries(net: number, deduction16: number): number {
  return pos(net - deduction16);
}

/** Rent paid less a tenth of the salary, in whole rupees, at least 0. */
export function rentOverTenPercent(rentPaid: number, salary: number): number {
  return pos(roundToRupee(rentPaid - 0.1 * salary));
}

/** House rent exemption of section 10(13A): the least of the three amounts. */
export function hraExemption(hraReceived: number, rentPaid: number, salary: number, percentOfSalary: number): number {
  return pos(roundToRupee(Math.min(hraReceived, rentOverTenPercent(rentPaid, salary), percentOfSalary)));
}

/** Codes whose exemption the new regime does not give. */
export const OLD_REGIME_ONLY_ALLOWANCES: readonly string[] = ['10(5)', '10(13A)', '10(14)(i)', '10(14)(ii)'];

/** Of these, one only may stand in an allowance table. */
export const ONE_OF_COMPENSATION_CODES: readonly string[] = ['10(10B)(i)', '10(10B)(ii)', '10(10C)'];

export const GOVERNMENT_EMPLOYERS: readonly string[] = ['CGOV', 'SGOV'];
export const GOVERNMENT_OR_PENSIONER: readonly string[] = ['CGOV', 'SGOV', 'PE', 'PESG', 'PEPS', 'PEO'];

const NEW_REGIME_CODES = ['10(6)', '10(7)', '10(10)', '10(10A)', '10(10AA)', '10(10C)', '10(10CC)', '10(14)(i)(115BAC)', '10(14)(ii)(115BAC)'];
const OLD_REGIME_CODES = ['10(5)', '10(6)', '10(7)', '10(10)', '10(10A)', '10(10AA)', '10(10C)', '10(10CC)', '10(13A)', '10(14)(i)', '10(14)(ii)', 'EIC', '10(17)'];
const CODE_ORDER = ['10(5)', '10(6)', '10(7)', '10(10)', '10(10A)', '10(10AA)', '10(10B)(i)', '10(10B)(ii)', '10(10C)', '10(10CC)', '10(13A)', '10(14)(i)', '10(14)(i)(115BAC)', '10(14)(ii)', '10(14)(ii)(115BAC)', 'EIC', '10(17)'];

/** The exempt-allowance codes a regime offers to the given natures of employment, in list order. */
export function offeredAllowanceCodes(regime: Regime, natures: readonly string[]): string[] {
  const government = natures.some((n) => GOVERNMENT_EMPLOYERS.includes(n));
  const govOrPensioner = natures.some((n) => GOVERNMENT_OR_PENSIONER.includes(n));
  let codes: string[];
  if (regime === 'new') codes = govOrPensioner ? NEW_REGIME_CODES : [...NEW_REGIME_CODES, '10(10B)(i)', '10(10B)(ii)'];
  else if (government) codes = OLD_REGIME_CODES;
  else if (govOrPensioner) codes = OLD_REGIME_CODES.filter((c) => c !== 'EIC');
  else codes = [...OLD_REGIME_CODES.filter((c) => c !== 'EIC'), '10(10B)(i)', '10(10B)(ii)'];
  return CODE_ORDER.filter((c) => codes.includes(c));
}

/** How a form offers the compensation codes again in the other rows of an allowance table. */
export type CompensationCodeRule =
  /** Only one of them in the whole table. */
  | 'one-per-table'
  /** Offered in every row whatever the other rows hold (employers with no government or pensioner among them). */
  | 'always-offered';

/**
 * Codes still open for one row: each code once per table, and the
 * compensation codes by `rule`. `others` are the codes of the table's other rows.
 */
export function openAllowanceCodes(offered: readonly string[], others: readonly string[], rule: CompensationCodeRule = 'one-per-table'): string[] {
  if (rule === 'always-offered') return offered.filter((c) => ONE_OF_COMPENSATION_CODES.includes(c) || !others.includes(c));
  const compensationTaken = others.some((c) => ONE_OF_COMPENSATION_CODES.includes(c));
  return offered.filter((c) => !others.includes(c) && !(compensationTaken && ONE_OF_COMPENSATION_CODES.includes(c)));
}

/** An allowance amount as the regime allows it: 0 for the old-regime-only codes in the new one. */
export function allowanceUnderRegime(regime: Regime, code: string, amount: number): number {
  return regime === 'new' && OLD_REGIME_ONLY_ALLOWANCES.includes(code) ? 0 : amount;
}

/** Whether a saved amount is remembered under its code (the regime's 0s and the computed HRA are not). */
export function keepsAllowanceMemory(regime: Regime, code: string): boolean {
  if (code === '' || code === '10(13A)') return false;
  return !(regime === 'new' && OLD_REGIME_ONLY_ALLOWANCES.includes(code));
}

export const GRATUITY_LIMIT_GOVERNMENT = 2500000;
export const GRATUITY_LIMIT_OTHER = 2000000;

/**
 * Which gratuity limit a 10(10) amount breaks: 'other' (20 lakh, or the
 * gratuity offered under non-government employers), 'government' (25 lakh),
 * or undefined. Gratuity is split by the employer it was received from.
 */
export function gratuityBreach(amount: number, governmentGratuity: number, otherGratuity: number): 'government' | 'other' | undefined {
  const all = governmentGratuity + otherGratuity;
  if (otherGratuity > 0 && governmentGratuity <= 0) {
    return amount > Math.min(GRATUITY_LIMIT_OTHER, all) ? 'other' : undefined;
  }
  if (governmentGratuity > 0 && otherGratuity <= 0) {
    return amount > Math.min(GRATUITY_LIMIT_GOVERNMENT, all) ? 'government' : undefined;
  }
  if (amount > GRATUITY_LIMIT_GOVERNMENT) return 'government';
  const overGovernment = amount - Math.min(governmentGratuity, GRATUITY_LIMIT_GOVERNMENT);
  if (overGovernment > Math.min(GRATUITY_LIMIT_OTHER, otherGratuity)) return 'other';
  return undefined;
}

/** The salary figures the allowance limits are measured against, over all employers. */
export interface AllowanceFacts {
  /** 17(1) amounts by nature code, summed over employers. */
  salaryByNature: Readonly<Record<string, number>>;
  perquisites: number;
  governmentGratuity: number;
  otherGratuity: number;
  /** Any employer government, PSU or a government/PSU pensioner. */
  publicEmployer: boolean;
  /** Amount of the table's other 10(14)(ii)-type rows (or 10(14)(i)-type, for a 10(14)(ii) row). */
  otherTransportRows: number;
}

export type AllowanceBreach =
  | '10(10AA)' | '10(14)(ii)(115BAC)' | '10(13A)' | 'gratuity-other' | 'gratuity-government'
  | '10(10B)(i)' | '10(10B)(ii)' | '10(5)' | '10(10C)' | '10(10CC)' | '10(14)';

export const LEAVE_ENCASHMENT_LIMIT = 2500000;
export const COMPENSATION_LIMIT = 500000;
export const TRANSPORT_ALLOWANCE_LIMIT = 38400;

const byNature = (f: AllowanceFacts, ...codes: string[]) => codes.reduce((s, c) => s + (f.salaryByNature[c] ?? 0), 0);

/** The limit of section 10 an allowance amount breaks, if any. */
export function allowanceBreach(code: string, amount: number, f: AllowanceFacts): AllowanceBreach | undefined {
  switch (code) {
    case '10(10AA)':
      return !f.publicEmployer && amount > LEAVE_ENCASHMENT_LIMIT ? '10(10AA)' : undefined;
    case '10(14)(ii)(115BAC)':
      if (amount > TRANSPORT_ALLOWANCE_LIMIT) return '10(14)(ii)(115BAC)';
      return amount + f.otherTransportRows > byNature(f, '3', '7', 'OTH') ? '10(14)' : undefined;
    case '10(13A)':
      return amount > byNature(f, '4') || amount > 0.5 * byNature(f, '1', '2') ? '10(13A)' : undefined;
    case '10(10)': {
      const b = gratuityBreach(amount, f.governmentGratuity, f.otherGratuity);
      return b && (`gratuity-${b}` as AllowanceBreach);
    }
    case '10(10B)(i)':
    case '10(10B)(ii)':
    case '10(10C)':
      return amount > COMPENSATION_LIMIT ? code : undefined;
    case '10(5)':
      return amount > byNature(f, '5') ? '10(5)' : undefined;
    case '10(10CC)':
      return amount > f.perquisites ? '10(10CC)' : undefined;
    case '10(14)(i)':
    case '10(14)(i)(115BAC)':
    case '10(14)(ii)':
      return amount + f.otherTransportRows > byNature(f, '3', '7', 'OTH') ? '10(14)' : undefined;
    default:
      return undefined;
  }
}

/** A leave-encashment amount over 25 lakh warned for a PSU employer or pensioner. */
export function leaveEncashmentWarning(amount: number, natures: readonly string[]): boolean {
  return amount > LEAVE_ENCASHMENT_LIMIT && natures.some((n) => n === 'PSU' || n === 'PEPS');
}

/** The Agnipath contribution (nature "17") at most 30 % of the other 17(1) salary. */
export function agnipathWithinLimit(contribution: number, employerSalary: number): boolean {
  return contribution <= 0.3 * (employerSalary - contribution);
}

/** Agnipath enrolment window by date of birth (ISO dates, both ends included). */
export const AGNIPATH_BIRTH_WINDOW = { from: '1999-03-31', to: '2009-04-01' } as const;

export function agnipathEligible(nature: string, dateOfBirth: string): boolean {
  return nature === 'CGOV' && dateOfBirth >= AGNIPATH_BIRTH_WINDOW.from && dateOfBirth <= AGNIPATH_BIRTH_WINDOW.to;
}
