// Which presumptive blocks a filer's answers call for. A block is asked of a
// filer only when it has a nature-of-business row or holds an amount: a trader
// under 44AD is not asked for professional receipts, nor a professional for
// goods carriages.
import { amount } from './amounts';

/** What one block holds: its nature-of-business rows (and vehicle rows) and its amounts. */
export interface BlockAnswers {
  rows: readonly unknown[];
  amounts: readonly unknown[];
}

export interface PresumptiveAnswers {
  /** 44AD: business rows; E1a, E1b, E1c, E2a, E2b. */
  business: BlockAnswers;
  /** 44ADA: profession rows; E3a, E3b, E3c, E3, E4. */
  profession: BlockAnswers;
  /** 44AE: business rows and vehicle rows; E5, E6. */
  carriages: BlockAnswers;
}

export interface BlocksAsked {
  business: boolean;
  profession: boolean;
  carriages: boolean;
}

const holdsSomething = (row: unknown): boolean =>
  row !== null && typeof row === 'object' && Object.values(row as Record<string, unknown>).some((v) => v !== undefined && v !== null && String(v).trim() !== '');

/** A block is asked once a row of it holds anything or one of its amounts is above 0. */
export const blockAsked = (b: BlockAnswers): boolean =>
  (Array.isArray(b.rows) ? b.rows : []).some(holdsSomething) || (Array.isArray(b.amounts) ? b.amounts : []).some((a) => amount(a) > 0);

export const blocksAsked = (a: PresumptiveAnswers): BlocksAsked => ({
  business: blockAsked(a.business),
  profession: blockAsked(a.profession),
  carriages: blockAsked(a.carriages),
});
