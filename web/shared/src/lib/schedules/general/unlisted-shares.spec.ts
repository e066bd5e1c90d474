import { unlistedShareRequired } from './unlisted-shares';

describe('unlisted shares: the columns a row must fill', () => {
  it.each<[string, Record<string, unknown>, string, boolean]>([
    ['only balances: nothing more', { OpngBalNumberOfShares: 10 }, 'ShrAcqDurYrNumberOfShares', false],
    ['a date asks for the number acquired', { DateOfSubscrPurchase: '2025-06-01' }, 'ShrAcqDurYrNumberOfShares', true],
    ['a face value asks for the date', { FaceValuePerShare: 10 }, 'DateOfSubscrPurchase', true],
    ['the number acquired asks for the face value', { ShrAcqDurYrNumberOfShares: 5 }, 'FaceValuePerShare', true],
    ['an acquisition without prices asks for the issue price', { ShrAcqDurYrNumberOfShares: 5 }, 'IssuePricePerShare', true],
    ['a purchase price spares the issue price', { ShrAcqDurYrNumberOfShares: 5, PurchasePricePerShare: 12 }, 'IssuePricePerShare', false],
    ['an issue price spares the purchase price', { ShrAcqDurYrNumberOfShares: 5, IssuePricePerShare: 12 }, 'PurchasePricePerShare', false],
    ['a column alone does not ask for itself', { IssuePricePerShare: 12 }, 'IssuePricePerShare', false],
    ['a sale consideration asks for the number transferred', { ShrTrnfSaleConsideration: 100 }, 'ShrTrnfNumberOfShares', true],
    ['the number transferred asks for the consideration', { ShrTrnfNumberOfShares: 3 }, 'ShrTrnfSaleConsideration', true],
    ['a 0 is not given', { ShrTrnfNumberOfShares: 0, FaceValuePerShare: '0' }, 'ShrTrnfSaleConsideration', false],
  ])('%s', (_, row, column, required) => {
    expect(unlistedShareRequired(column as never, (c) => row[c])).toBe(required);
  });
});
