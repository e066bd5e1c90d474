import { othersForRefund, refundFault } from './bank-accounts';

describe('refund bank accounts', () => {
  it.each<[string, unknown, string | undefined]>([
    ['no list', undefined, 'noAccount'],
    ['an empty list', [], 'noAccount'],
    ['none nominated', [{ AccountType: 'SB', UseForRefund: 'false' }], 'noneNominated'],
    ['a savings account nominated', [{ AccountType: 'SB', UseForRefund: 'true' }], undefined],
    ['an Others account nominated', [{ AccountType: 'SB', UseForRefund: 'false' }, { AccountType: 'OTH', UseForRefund: 'true' }], 'othersNominated'],
    ['an Others account not nominated', [{ AccountType: 'OTH', UseForRefund: 'false' }, { AccountType: 'CA', UseForRefund: 'true' }], undefined],
    ['a hole in the list', [undefined, { AccountType: 'SB', UseForRefund: 'true' }], undefined],
  ])('%s', (_, rows, fault) => {
    expect(refundFault(rows)).toBe(fault);
  });

  it('an Others account is refused only where it takes the refund', () => {
    expect(othersForRefund('OTH', 'true')).toBe(true);
    expect(othersForRefund('OTH', 'false')).toBe(false);
    expect(othersForRefund('SB', 'true')).toBe(false);
  });
});
