import { ownShare, PropertyInputs, propertiesFigures, propertySerials } from './house-property';

const p = (o: Partial<PropertyInputs>): PropertyInputs => ({
  type: 'S', letableValue: 0, rentNotRealized: 0, localTaxes: 0, share: 100, interestClaimed: 0, arrears: 0, ...o,
});

describe('house property figures', () => {
  it('spreads the self-occupied interest limit over earlier rows', () => {
    const f = propertiesFigures([p({ interestClaimed: 150000 }), p({ interestClaimed: 150000 })], 'old');
    expect(f.map((x) => x.interest)).toEqual([150000, 50000]);
    expect(f.map((x) => x.income)).toEqual([-150000, -50000]);
  });
  it('gives a self-occupied property no interest in the new regime', () => {
    const f = propertiesFigures([p({ interestClaimed: 150000 }), p({ type: 'L', letableValue: 100000, interestClaimed: 20000 })], 'new');
    expect(f.map((x) => x.interest)).toEqual([0, 20000]);
  });
  it('takes the share of the balance and 30 % of it for a let-out property', () => {
    const [f] = propertiesFigures([p({ type: 'L', letableValue: 300000, localTaxes: 20000, share: 50 })], 'old');
    expect([f.balance, f.annualValueOwned, f.thirtyPercent]).toEqual([280000, 140000, 42000]);
    expect(f.income).toBe(98000);
  });
  it('counts negative rent not realised and local taxes as 0 and adds arrears', () => {
    const [f] = propertiesFigures([p({ type: 'D', letableValue: 100000, rentNotRealized: -5000, localTaxes: -1, arrears: 1000 })], 'old');
    expect([f.unrealizedAndTax, f.annualValueOwned, f.thirtyPercent, f.income]).toEqual([0, 100000, 30000, 71000]);
  });
  it('lets a form choose the interest of a let-out property without rent', () => {
    const rows = [p({ type: 'L', interestClaimed: 9000 })];
    expect(propertiesFigures(rows, 'old')[0].interest).toBe(0);
    expect(propertiesFigures(rows, 'old', 'claimed')[0].interest).toBe(9000);
  });
  it('leaves the taxpayer 100 % without co-owners', () => {
    expect(ownShare([])).toBe(100);
    expect(ownShare([33.33, 33.33])).toBe(33.34);
  });
  it('numbers the properties whose type is chosen', () => {
    expect(propertySerials(['S', '', 'L'])).toEqual([1, '', 2]);
  });
});
