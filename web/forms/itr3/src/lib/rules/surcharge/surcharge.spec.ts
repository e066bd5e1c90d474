import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { expectLiveEqualsWhole, numberAt, wholePass, type Inputs } from '../tax-lines-testing';
import { INCOME, SI, TAX } from '../tax-line-ids';

const PI = 'PartA_GEN1.PersonalInfo';
const FS = 'PartA_GEN1.FilingStatus';
const LIVE_TIMEOUT = 180_000;

interface Case {
  regime: 'old' | 'new';
  dob?: string;
  residence?: string;
  /** Normal income, agricultural income, tax at normal rates (2a) and the agricultural rebate (2c). */
  normal: number;
  agri?: number;
  normalTax: number;
  agriRebate?: number;
  rows?: Array<{ SecCode: string; SplRatePercent: number; SplRateInc: number; SplRateIncTax: number }>;
}

const tax112A = (gain: number) => 0.125 * (gain - 125000);
const siRow = (SecCode: string, SplRatePercent: number, SplRateInc: number, SplRateIncTax = (SplRateInc * SplRatePercent) / 100) =>
  ({ SecCode, SplRatePercent, SplRateInc, SplRateIncTax });

/** The lines the surcharge reads, as Part B-TI, Part B-TTI and Schedule SI give them for the case. */
function inputs(c: Case): Inputs {
  const rows = c.rows ?? [];
  const special = rows.reduce((s, r) => s + r.SplRateInc, 0);
  const specialTax = rows.reduce((s, r) => s + r.SplRateIncTax, 0);
  const agriRebate = c.agriRebate ?? 0;
  return {
    [`${PI}.Status`]: 'I', [`${PI}.DOB`]: c.dob ?? '1990-01-01', [`${FS}.ResidentialStatus`]: c.residence ?? 'RES',
    [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: c.regime === 'old' ? 'Y' : 'N',
    [SI.rows]: rows,
    [INCOME.total]: c.normal + special, [INCOME.aggregate]: c.normal + (c.agri ?? 0), [INCOME.agri]: c.agri ?? 0, [INCOME.special]: special,
    [TAX.special]: specialTax, [TAX.agriRebate]: agriRebate, [TAX.afterRebate]: roundToRupee(c.normalTax + specialTax - agriRebate),
  };
}

const lines = (c: Case) => {
  const e = wholePass(inputs(c));
  return { afterRebate: numberAt(e, TAX.afterRebate), before: numberAt(e, TAX.before), after: numberAt(e, TAX.after), total: numberAt(e, TAX.surcharge) };
};

// Old-regime slab tax below 60 of 50,00,000 and of 6 crore; new-regime slab tax of 6 crore and 51 lakh.
const OLD_50L = 1312500;
const OLD_6CR = 12500 + 100000 + 0.3 * 59000000;
const NEW_6CR = 300000 + 0.3 * 57600000;
const NEW_51L = 300000 + 0.3 * 2700000;

describe('surcharge and marginal relief', { timeout: LIVE_TIMEOUT }, () => {
  it('total income of exactly 50,00,000 bears no surcharge', () => {
    expect(lines({ regime: 'old', normal: 5000000, normalTax: OLD_50L })).toMatchObject({ afterRebate: 1312500, before: 0, after: 0, total: 0 });
  });

  it('50,00,001 of normal income: 1,31,250 before relief, relief 1,31,249, 1 after', () => {
    const c: Case = { regime: 'old', normal: 5000001, normalTax: OLD_50L + 0.3 };
    expect(lines(c)).toEqual({ afterRebate: 1312500, before: 131250, after: 1, total: 1 });
    expectLiveEqualsWhole(inputs(c), wholePass(inputs(c)));
  }, LIVE_TIMEOUT);

  it.each([['new', NEW_6CR, 0.25], ['old', OLD_6CR, 0.37]] as const)('6 crore of normal income under the %s regime: %s at %s', (regime, tax, rate) => {
    const got = lines({ regime, normal: 60000000, normalTax: tax });
    expect(got.before).toBe(roundToRupee(rate * roundToRupee(tax)));
    expect(got.after).toBe(got.before);
  });

  it('above 5 crore with all but 1 crore under 112A: 15 % on the whole tax', () => {
    const gains = 45000000;
    const got = lines({ regime: 'old', normal: 10000000, normalTax: 12500 + 100000 + 0.3 * 9000000, rows: [siRow('2A', 12.5, gains, tax112A(gains))] });
    expect(got.before).toBe(roundToRupee(0.15 * got.afterRebate));
  });

  it('tax of 60,000 on income under 115BBE gives 15,000 in both 25 % lines, never reduced', () => {
    const c: Case = { regime: 'new', normal: 1000000, normalTax: 50000, rows: [siRow('5BBE', 60, 100000)] };
    const e = wholePass(inputs(c));
    expect([numberAt(e, TAX.bbeBefore), numberAt(e, TAX.bbe), numberAt(e, TAX.before), numberAt(e, TAX.surcharge)]).toEqual([15000, 15000, 0, 15000]);
    expectLiveEqualsWhole(inputs(c), e);
  }, LIVE_TIMEOUT);

  it('keeps treaty-rate tax out of the base', () => {
    const got = lines({ regime: 'old', normal: 8000000, normalTax: 12500 + 100000 + 0.3 * 7000000, rows: [siRow('DTAAOS', 1, 0, 45000)] });
    expect(got.before).toBe(roundToRupee(0.1 * (got.afterRebate - 45000)));
  });
});

describe('the relief at the threshold', { timeout: LIVE_TIMEOUT }, () => {
  it('looks the threshold rates up by the threshold, though its income carries agricultural income', () => {
    // 99 lakh of 112A gains, 2 lakh of normal and 1 lakh of agricultural income: at the threshold the 112A tax bears
    // its 10 %, so tax and surcharge there (13,44,062.5 + 1,00,000) exceed what is due: no relief.
    const gains = 9900000;
    expect(lines({ regime: 'new', normal: 200000, agri: 100000, normalTax: 0, rows: [siRow('2A', 12.5, gains, tax112A(gains))] }))
      .toMatchObject({ afterRebate: 1221875, before: 183281, after: 183281 });
  });

  it('fills the 80-or-over exemption once, not the 5,00,000 to 10,00,000 band twice', () => {
    const gains = 4310000;
    expect(lines({ regime: 'old', dob: '1940-05-01', normal: 700000, normalTax: 40000, rows: [siRow('2A', 12.5, gains, tax112A(gains))] }))
      .toMatchObject({ afterRebate: 563125, before: 56313, after: 8000 });
  });

  it('counts "5ADiii" gains once, at 12.5 %', () => {
    // At the threshold 50,00,000 of the gains bear 6,25,000; 10,000 above it the tax is 6,26,250 and the surcharge 62,625.
    expect(lines({ regime: 'old', residence: 'NRI', normal: 0, normalTax: 0, rows: [siRow('5ADiii', 12.5, 5010000)] }))
      .toMatchObject({ afterRebate: 626250, before: 62625, after: 8750 });
  });

  it('fills the threshold with the slabs of the tax: a non-resident of 70 as one below 60', () => {
    const c = (residence: string): Case => ({ regime: 'old', dob: '1955-01-01', residence, normal: 5000001, normalTax: OLD_50L + 0.3 });
    expect(lines(c('NRI'))).toMatchObject({ before: 131250, after: 1 });
  });

  it('under the new regime a taxpayer of 80 or over is taxed at the threshold as anyone else', () => {
    const c = (dob: string): Case => ({ regime: 'new', dob, normal: 5100000, normalTax: NEW_51L });
    expect(lines(c('1940-01-01'))).toMatchObject({ afterRebate: 1110000, before: 111000, after: 70000 });
    expect(lines(c('1990-01-01')).after).toBe(70000);
  });
});

describe('surcharge on the tax on deemed total income', { timeout: LIVE_TIMEOUT }, () => {
  it.each([[5000000, 925000, 0], [5000001, 925000, 1], [60000000, 11100000, 4107000]])(
    'adjusted total income %s with tax %s: %s', (adjusted, tax, surcharge) => {
      const e = wholePass({ [TAX.deemedTax]: tax, 'ScheduleAMT.AdjustedUnderSec115JC': adjusted });
      expect(numberAt(e, TAX.deemedSurcharge)).toBe(surcharge);
    });
});
