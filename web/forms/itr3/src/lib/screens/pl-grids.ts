// Part A - P & L's tables edited in place: other income on the credits page,
// other expenses and bad debts with PAN on the debits page, the non-resident
// sections on the summary (their section a drop-down).
import type { GridSpec } from 'orvane-shared/lib/form-kit/screen-table';

const PL = 'PARTA_PL';

export const PL_GRIDS: Record<string, GridSpec[]> = {
  [PL]: [{ table: `${PL}.NonResidentPLDetails`, ddColumns: ['Section'] }],
  [`${PL}.CreditsToPL`]: [{ table: `${PL}.CreditsToPL.OthIncome.OtherIncDtls` }],
  [`${PL}.DebitsToPL`]: [{ table: `${PL}.DebitsToPL.OtherExpensesDtls` }, { table: `${PL}.DebitsToPL.BadDebtDtls.BadDebtAmtDtls` }],
};
