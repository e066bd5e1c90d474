// Reconciliation of the capital-gains schedule's lower tables: exemption
// details against the claims in the items, quarter-wise accrual against its
// source, and the bank details of a deposit.

/** Whether a table's deductions equal the claims of the items (whole rupees). */
export const deductionsMatch = (deducted: readonly number[], claimed: readonly number[]): boolean =>
  Math.round(sum(deducted)) === Math.round(sum(claimed));

/** Whether the periods of an accrual row add up to its source exactly. */
export const accrualMatches = (periods: readonly number[], source: number): boolean => sum(periods) === (Number.isFinite(source) ? source : 0);

const sum = (xs: readonly number[]) => xs.reduce((s, x) => s + (Number.isFinite(x) ? x : 0), 0);

const IFSC = /^[A-Z]{4}0[A-Z0-9]{6}$/;
/** An IFSC of the right form whose bank part is a known bank code (`banks` empty: the form alone). */
export function ifscValid(ifsc: string, banks: ReadonlySet<string>): boolean {
  return IFSC.test(ifsc) && (banks.size === 0 || banks.has(ifsc.slice(0, 4)));
}

const ACCOUNT = /^[A-Za-z0-9/-]{0,19}[0-9]$/;
/** A bank account number: 1 to 20 letters, digits, "/" and "-", ending in a digit, with a digit 1-9, no doubled separators. */
export function accountNumberValid(account: string): boolean {
  return ACCOUNT.test(account) && /[1-9]/.test(account) && !/\/\/|--|\/-|-\//.test(account);
}
