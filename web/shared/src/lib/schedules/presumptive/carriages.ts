// Section 44AE: presumptive income from goods carriages.
import { amount, sumOf } from './amounts';
import type { PresumptiveLimits } from './limits';

export interface Carriage { registration?: string; tons?: number; months?: number; income?: number }

/** A carriage above the tonnage limit is a heavy goods vehicle. */
export const isHeavy = (tons: number, limits: PresumptiveLimits): boolean => amount(tons) > limits.ae.heavyAboveTons;

/** The smallest income of one carriage for the months held. */
export function carriageMinimum(tons: number, months: number, limits: PresumptiveLimits): number {
  const m = amount(months);
  return isHeavy(tons, limits) ? amount(tons) * m * limits.ae.perTonMonth : m * limits.ae.perMonth;
}

/** Why a carriage's income is refused: below one month's amount in any case (`belowMonth`), or
 *  below the minimum for its tonnage and months (`belowHeavy` / `belowOther`). */
export type CarriageIncomeFault = 'belowMonth' | 'belowHeavy' | 'belowOther';

export function carriageIncomeFault(c: Carriage, limits: PresumptiveLimits): CarriageIncomeFault | undefined {
  const income = amount(c.income);
  if (income < limits.ae.perMonth) return 'belowMonth';
  if (income < carriageMinimum(amount(c.tons), amount(c.months), limits)) return isHeavy(amount(c.tons), limits) ? 'belowHeavy' : 'belowOther';
  return undefined;
}

/** Row `index` repeats the registration of another row (exact comparison, case included). */
export function registrationRepeated(registrations: readonly (string | undefined)[], index: number): boolean {
  const own = registrations[index];
  if (own === undefined || own === null || own === '') return false;
  return registrations.some((r, i) => i !== index && r === own);
}

/** Another carriage may be added. */
export const carriageCanBeAdded = (rows: number, limits: PresumptiveLimits): boolean => amount(rows) < limits.ae.maxVehicles;

/** The carriage-months of all rows exceed the limit. */
export const monthsAboveLimit = (months: readonly unknown[], limits: PresumptiveLimits): boolean => sumOf(months) > limits.ae.maxMonths;

/** The carriage-months of all rows. */
export const carriageMonths = (months: readonly unknown[]): number => sumOf(months);

/** E5: the carriages' incomes. */
export const income44AE = (incomes: readonly unknown[]): number => sumOf(incomes);

/** What a form stores for a carriage's income: an amount not above 0 reads as empty. */
export const carriageIncomeShown = (income: unknown): number | undefined => (amount(income) > 0 ? amount(income) : undefined);

/** E6: the partners' salary and interest count only for a firm. */
export const partnersPayments = (entered: number, isFirm: boolean): number => (isFirm ? amount(entered) : 0);

/** E7: E5 less the partners' salary and interest, never below 0. */
export const net44AE = (e5: number, partners: number): number => Math.max(0, amount(e5) - amount(partners));
