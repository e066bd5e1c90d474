import { FEE_234F_BY_ORIGINAL_TABLE, feeFromTable, lateFeeByDefault } from './fees';
import { lateWalkMonths } from './interest-walk';
import { AY_2026_27_AUGUST } from './year';
import { landBuildingRelief, specialTaxByWindow, type QuarterlySpecialInput } from './quarterly-special-tax';

const zero = [0, 0, 0, 0, 0];
const base: QuarterlySpecialInput = {
  unusedExemption: 0, stcg20: zero, stcg30: zero, stcgNormal: zero, ltcg12_5: zero, dividend10: zero, dividend20: zero, lottery: zero,
  treaty: [], exempt12_5: 0, landBuildingRelief: 0, specialTaxTotal: 0,
};

describe('special-rate tax by advance-tax window', () => {
  it('lets the unused exemption absorb 20 % gains, then normal-rate gains, then 12.5 % gains, in window order', () => {
    const t = specialTaxByWindow({
      ...base, unusedExemption: 150000, stcg20: [100000, 0, 0, 0, 0], stcgNormal: [0, 30000, 0, 0, 0], ltcg12_5: [0, 40000, 0, 0, 80000],
      specialTaxTotal: 0.125 * 100000,
    });
    // 100000 of 20 % gains and 30000 of normal-rate gains use 130000; 20000 comes off the 12.5 % gains of window 2.
    expect(t).toEqual([0, 2500, 2500, 2500, 12500]);
  });

  it('takes the 112A exemption from the earliest windows and the land-and-building relief off the cumulated 12.5 % tax', () => {
    const t = specialTaxByWindow({ ...base, ltcg12_5: [100000, 100000, 0, 0, 0], exempt12_5: 125000, landBuildingRelief: 5000, specialTaxTotal: 4375 });
    expect(t).toEqual([0, 4375, 4375, 4375, 4375]);
  });

  it('splits treaty tax by its accruals and counts unexplained special tax from the first window', () => {
    const t = specialTaxByWindow({ ...base, treaty: [{ tax: 1000, accruals: [0, 1, 0, 3, 0] }, { tax: 500, accruals: zero }], specialTaxTotal: 1700 });
    expect(t).toEqual([700, 950, 950, 1700, 1700]);
  });

  it('caps the land-and-building relief at 12.5 % of the gains of code 21', () => {
    expect([landBuildingRelief(80000, 20000), landBuildingRelief(80000, 4000)]).toEqual([10000, 4000]);
  });
});

describe('late-filing fee looking at the original return', () => {
  const fee = (section: number, filingDate: string, income: number, originalFilingDate = '') =>
    feeFromTable(FEE_234F_BY_ORIGINAL_TABLE, { section, filingDate, originalFilingDate, income }, undefined, lateFeeByDefault(section));
  it.each<[string, number, string, number, string, number]>([
    ['in time', 12, '2026-07-31', 900000, '', 0],
    ['late, small income', 12, '2026-08-01', 500000, '', 1000],
    ['late, above 500000, by December', 12, '2026-12-31', 500010, '', 5000],
    ['late, above 500000, after December', 13, '2027-01-15', 500010, '', 5000],
    ['revised, original in time', 17, '2026-11-01', 900000, '2026-07-31', 0],
    ['revised, original late, small income', 17, '2026-11-01', 400000, '2026-08-01', 1000],
    ['revised, original late', 18, '2026-11-01', 900000, '2026-08-01', 5000],
    ['modified, original in time', 19, '2026-11-01', 900000, '2026-07-01', 0],
    ['modified, original late', 19, '2026-11-01', 900000, '2026-08-01', 5000],
    ['a notice under 148', 14, '2027-01-15', 900000, '', 0],
  ])('%s', (_n, section, date, income, original, want) => expect(fee(section, date, income, original)).toBe(want));

  it('measures a modified return\'s original against the due date it names', () => {
    const modified = (originalDueDate?: string) =>
      feeFromTable(FEE_234F_BY_ORIGINAL_TABLE, { section: 19, filingDate: '2026-12-01', originalFilingDate: '2026-09-15', income: 900000, originalDueDate },
        AY_2026_27_AUGUST, lateFeeByDefault(19));
    expect([modified(), modified('2026-10-31')]).toEqual([5000, 0]);
  });

  it('runs late-filing months from month 5 of the walk', () => {
    expect([lateWalkMonths('2026-07-31'), lateWalkMonths('2026-08-01'), lateWalkMonths('2027-01-10')])
      .toEqual([{ first: 5, last: 4 }, { first: 5, last: 5 }, { first: 5, last: 10 }]);
  });
});
