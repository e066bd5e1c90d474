// The cards of Part A - P & L's summary: each sub-page with the figures it
// carries; the credits, the debits and the no-books account also with a Delete.
import type { ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const PL = 'PARTA_PL';

export const PL_CARDS: Record<string, ItemCard> = {
  [`${PL}.CreditsToPL`]: { outputs: [`${PL}.CreditsToPL.GrossProfitTrnsfFrmTrdAcc`, `${PL}.CreditsToPL.TotCreditsToPL`], delete: true },
  [`${PL}.DebitsToPL`]: { outputs: [`${PL}.DebitsToPL.PBIDTA`, `${PL}.DebitsToPL.PBT`], delete: true },
  [`${PL}.PARTA_PL_Gr269`]: { outputs: [`${PL}.PersumptiveInc44AD.GrsTrnOverOrReceipt`, `${PL}.PersumptiveInc44AD.TotPersumptiveInc44AD`] },
  [`${PL}.PARTA_PL_Gr293`]: { outputs: [`${PL}.PersumptiveInc44ADA.GrsReceipt`, `${PL}.PersumptiveInc44ADA.TotPersumptiveInc44ADA`] },
  [`${PL}.PARTA_PL_Gr309`]: { outputs: [`${PL}.TotalNumOfMonths`, `${PL}.TotalPrsumptvIncUs44E`] },
  [`${PL}.NoBooksOfAccPL`]: { outputs: [`${PL}.NoBooksOfAccPL.TotBusinessProfession`], delete: true },
};

/** Counts the P&L shows as plain numbers, not rupees. */
export const PL_COUNTS: readonly string[] = [`${PL}.GoodsDtlsUs44AE.TonnageCapacity`, `${PL}.GoodsDtlsUs44AE.HoldingPeriod`, `${PL}.TotalNumOfMonths`];
