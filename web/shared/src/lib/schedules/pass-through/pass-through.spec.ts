import {
  check5A,
  ptiBlockNet,
  ptiExemptTotal,
  PTI_BLOCKS,
  spiAadhaarRefused,
  spouseAadhaarRequired,
  totals5A,
  type Field5A,
  type Head5A,
} from './index';

const amt = (amount: number, lossShare = 0, tds = 0) => ({ amount, lossShare, tds });

describe('PTI block nets', () => {
  it.each([
    ['house property nets the loss share', amt(10000, 3000, 100), [], true, { amount: 10000, lossShare: 3000, tds: 100, net: 7000 }],
    ['short-term gains sum their parts', amt(0), [amt(5000, 1000, 50), amt(2000, 2500, 20)], true, { amount: 7000, lossShare: 3500, tds: 70, net: 3500 }],
    ['other sources ignore a loss share', amt(0), [amt(4000, 900), amt(1000)], false, { amount: 5000, lossShare: 900, tds: 0, net: 5000 }],
    ['a block of parts ignores its own stale figures', amt(99, 99, 99), [amt(10)], false, { amount: 10, lossShare: 0, tds: 0, net: 10 }],
  ])('%s', (_name, own, parts, lossNets, expected) => {
    expect(ptiBlockNet(own, parts, lossNets)).toEqual(expected);
  });

  it('only the house-property and capital-gains blocks net the loss share', () => {
    expect(PTI_BLOCKS.filter((b) => b.lossNets).map((b) => b.path)).toEqual([
      'IncFromHP',
      'CapitalGainsPTI.ShortTermCG',
      'CapitalGainsPTI.LongTermCG',
    ]);
  });

  it('the exempt total sums every exempt part of every row', () => {
    expect(ptiExemptTotal([[100, 200, 0], [0, 0, 50]])).toBe(350);
  });
});

describe('Schedule 5A', () => {
  const head = (received: number, apportioned: number, tdsDeducted: number, tdsApportioned: number): Head5A => ({
    received,
    apportioned,
    tdsDeducted,
    tdsApportioned,
  });

  it.each<[string, Head5A, Field5A, string]>([
    ['TDS apportioned above TDS deducted', head(1000, 500, 100, 150), 'tdsApportioned', '(v) cannot exceed (iv)'],
    ['apportioned above received', head(1000, 1500, 0, 0), 'apportioned', '(iii) cannot exceed (ii)'],
    ['TDS above income', head(1000, 500, 1100, 0), 'tdsDeducted', '(iv) cannot exceed (ii)'],
    ['negative TDS', head(1000, 500, -1, 0), 'tdsDeducted', 'Input cannot be less than 0'],
    ['negative apportioned TDS', head(1000, 500, 10, -1), 'tdsApportioned', 'Input cannot be less than 0'],
    ['a loss apportioned within the loss', head(-1000, -2000, 0, 0), 'apportioned', ''],
    ['within limits', head(1000, 500, 100, 50), 'tdsApportioned', ''],
  ])('%s', (_name, h, field, text) => {
    expect(check5A(h, field)).toBe(text);
  });

  it('totals sum each field over the heads', () => {
    expect(totals5A([head(1000, 500, 100, 50), head(-200, -100, 0, 0), head(300, 150, 30, 15)])).toEqual(head(1100, 550, 130, 65));
  });

  it('the Aadhaar is required only without a PAN', () => {
    expect(spouseAadhaarRequired('')).toBe(true);
    expect(spouseAadhaarRequired('ABCPE1234F')).toBe(false);
  });
});

describe('Schedule SPI', () => {
  it.each([
    ['000000000000', true],
    ['111111111111', true],
    ['234567890123', false],
  ])('Aadhaar %s refused: %s', (a, refused) => {
    expect(spiAadhaarRefused(a)).toBe(refused);
  });
});
