// A row of unlisted equity shares held during the year: which of its
// acquisition and transfer columns a row must fill once it names any of them.

export const ACQUISITION_COLUMNS = ['ShrAcqDurYrNumberOfShares', 'DateOfSubscrPurchase', 'FaceValuePerShare', 'IssuePricePerShare', 'PurchasePricePerShare'] as const;
export const TRANSFER_COLUMNS = ['ShrTrnfNumberOfShares', 'ShrTrnfSaleConsideration'] as const;
type Column = (typeof ACQUISITION_COLUMNS)[number] | (typeof TRANSFER_COLUMNS)[number];

/** A cell counts as given when it holds a date or an amount other than 0. */
const given = (v: unknown) => {
  const t = v === undefined || v === null ? '' : String(v).trim();
  return t !== '' && t !== '0';
};
const amount = (v: unknown) => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

/**
 * Whether the row must fill the column: an acquisition column once any other
 * acquisition column is given (the issue price only while there is no purchase
 * price, and the other way round), a transfer column once the other is above 0.
 */
export function unlistedShareRequired(column: Column, cell: (c: Column) => unknown): boolean {
  if (column === 'ShrTrnfNumberOfShares') return amount(cell('ShrTrnfSaleConsideration')) > 0;
  if (column === 'ShrTrnfSaleConsideration') return amount(cell('ShrTrnfNumberOfShares')) > 0;
  const others = ACQUISITION_COLUMNS.some((c) => c !== column && given(cell(c)));
  if (column === 'IssuePricePerShare') return others && amount(cell('PurchasePricePerShare')) === 0;
  if (column === 'PurchasePricePerShare') return others && amount(cell('IssuePricePerShare')) === 0;
  return others;
}

/** Both an issue price and a purchase price in one row: each belongs in a row of its own. */
export const issueAndPurchase = (issue: unknown, purchase: unknown) => amount(issue) > 0 && amount(purchase) > 0;
