// The business and profession total and whether the return carries any presumptive income.
import { amount } from './amounts';

export interface PresumptiveTotals { business: number; profession: number; carriages: number }

/** E8: 44AD, 44ADA and 44AE; a block the form cannot show passes `profession: 0`. */
export const presumptiveIncome = (t: PresumptiveTotals): number => amount(t.business) + amount(t.profession) + amount(t.carriages);

/** Every receipt and income amount handed over is 0. */
export const noPresumptiveIncome = (amounts: readonly unknown[]): boolean => amounts.every((a) => amount(a) === 0);
