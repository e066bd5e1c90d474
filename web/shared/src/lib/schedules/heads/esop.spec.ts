import { esopAttributedWithinDeferral, esopBalanceCarriedForward, EsopBlock, esopDateVerdict, esopTaxPayable, esopWindowStart } from './esop';

describe('deferred tax on start-up stock options', () => {
  it.each<[string, EsopBlock, number, number, boolean]>([
    ['partly sold, still employed: the attributed rows', { broughtForward: 12000, securityType: 'PS', ceased: 'N', attributed: [10000, 5000] }, 15000, 0, false],
    ['partly sold within the deferral', { broughtForward: 12000, securityType: 'PS', ceased: 'N', attributed: [4000, 5000] }, 9000, 3000, true],
    ['fully sold: everything', { broughtForward: 12000, securityType: 'FS', ceased: 'N', attributed: [] }, 12000, 0, true],
    ['left the employer: everything', { broughtForward: 12000, securityType: 'NS', ceased: 'Y', attributed: [] }, 12000, 0, true],
    ['not sold, still employed: nothing', { broughtForward: 12000, securityType: 'NS', ceased: 'N', attributed: [] }, 0, 12000, true],
  ])('%s', (_n, block, payable, balance, withinDeferral) => {
    expect(esopTaxPayable(block)).toBe(payable);
    expect(esopBalanceCarriedForward(block)).toBe(balance);
    expect(esopAttributedWithinDeferral(block)).toBe(withinDeferral);
  });
  it.each([
    ['2021-22', '2020-04-01'],
    ['2025-26', '2024-04-01'],
  ])('block %s starts on %s', (ay, start) => expect(esopWindowStart(ay)).toBe(start));
  it.each([
    ['2023-03-31', 'early'],
    ['2023-04-01', undefined],
    ['2026-12-16', 'future'],
  ])('date %s in block 2024-25', (date, verdict) => {
    expect(esopDateVerdict(date, '2024-25', '2026-12-15')).toBe(verdict);
  });
});
