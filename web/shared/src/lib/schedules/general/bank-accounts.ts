// The refund's bank accounts, as every form lists them: at least one account,
// one of them nominated for the refund, and never an "Others" account.

export interface BankAccountRow {
  AccountType?: unknown;
  UseForRefund?: unknown;
}

export type RefundFault = 'noAccount' | 'noneNominated' | 'othersNominated';

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));
const nominated = (r: BankAccountRow | undefined) => text(r?.UseForRefund) === 'true';

/** Whether an account of type "Others" is nominated for the refund (a refund is not paid into one). */
export function othersForRefund(accountType: unknown, useForRefund: unknown): boolean {
  return text(useForRefund) === 'true' && text(accountType) === 'OTH';
}

/** What is wrong with the list of accounts as a whole, or undefined. */
export function refundFault(rows: unknown): RefundFault | undefined {
  const list = Array.isArray(rows) ? (rows as Array<BankAccountRow | undefined>) : [];
  if (list.length === 0) return 'noAccount';
  const refund = list.filter(nominated);
  if (refund.length === 0) return 'noneNominated';
  return refund.some((r) => othersForRefund(r?.AccountType, r?.UseForRefund)) ? 'othersNominated' : undefined;
}
