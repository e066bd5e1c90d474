import { taxDueByWindow } from './instalments';
import { specialTaxFromReturn, specialTaxReads, type AmountReader, type SpecialRateSources } from './quarterly-special-sources';
import type { Row } from '../form-kit/values';

const cells = (name: string) => [1, 2, 3, 4, 5].map((q) => `${name}.w${q}`);
const SOURCES: SpecialRateSources = {
  accruals: {
    stcg20: cells('st20'), stcg30: cells('st30'), stcgNormal: cells('stN'), stcgTreaty: cells('stT'),
    ltcg12_5: cells('lt'), ltcgTreaty: cells('ltT'),
    dividend10: [cells('d10a'), cells('d10b')], dividend20: [cells('d20')], dividendTreaty: cells('dT'), lottery: cells('lot'),
  },
  si: { rows: 'SI.rows', adjustedColumn: 'TE9', income: 'SI.income', tax: 'SI.tax' },
  totalIncome: 'TI.total',
  landBuildingExcessTax: 'CG.excess',
};

/** A reader over plain values that notes every field and row column it is asked for. */
function recording(values: Record<string, number>, siRows: Row[]): AmountReader & { seen: Set<string> } {
  const seen = new Set<string>();
  const watched = (row: Row) => new Proxy(row, { get: (t, k) => (seen.add(`SI.rows.${String(k)}`), t[k as string]) });
  return {
    seen,
    n: (id) => (seen.add(id), values[id] ?? 0),
    rows: (id) => (seen.add(id), id === 'SI.rows' ? siRows.map(watched) : []),
  };
}

describe('special-rate tax by window read from a return', () => {
  it('caps the 112A exemption from the form\'s own adjusted column and splits treaty tax by its accruals', () => {
    const r = recording(
      { 'TI.total': 1000000, 'SI.income': 200000, 'lt.w2': 300000, 'stT.w3': 1, 'stT.w4': 1, 'SI.tax': 22875 },
      [
        // The other column must not count: each form names the one holding the income after the unabsorbed exemption.
        { SecCode: '2A', TE9: 100000, TE2: 900000 },
        { SecCode: 'PTI_LTCG12_5P112A', TE9: 50000 },
        { SecCode: 'DTAASTCG', SplRateIncTax: 1000 },
      ],
    );
    // 125000 of the 300000 is exempt; 12.5 % of the rest is 21875, the 1000 of treaty tax falls half in windows 3 and 4.
    expect(specialTaxFromReturn(r, SOURCES, 300000)).toEqual([0, 21875, 22375, 22875, 22875]);
  });

  it('uses the exemption left by normal income on 20 % gains and adds the dividend rows window by window', () => {
    const r = recording({ 'TI.total': 350000, 'SI.income': 150000, 'st20.w1': 150000, 'd10a.w2': 10000, 'd10b.w2': 10000 }, []);
    // Normal income 200000 leaves 100000 of a 300000 exemption: 50000 of the gains pay 20 %; 20000 of dividends pay 10 %.
    expect(specialTaxFromReturn(r, SOURCES, 300000)).toEqual([10000, 12000, 12000, 12000, 12000]);
  });

  it('declares every field and row column it reads', () => {
    const values = Object.fromEntries(specialTaxReads(SOURCES).map((id) => [id, 1000]));
    const r = recording(values, [{ SecCode: '21', TE9: 5000, SplRateIncTax: 10 }, { SecCode: 'DTAAOS', TE9: 1, SplRateIncTax: 10 }]);
    specialTaxFromReturn(r, SOURCES, 300000);
    const reads = new Set(specialTaxReads(SOURCES));
    expect([...r.seen].filter((id) => !reads.has(id))).toEqual([]);
  });
});

describe('tax due by window', () => {
  const schedule = [{ from: 0, rate: 0.1, slab: 'all' }];
  const lines = { afterRebate: 50000, surcharge: 5000, agriculturalRebate: 1000, rebate87A: 2000, credits: 3000 };
  it('adds the year\'s surcharge ratio and cess to each window and takes the credits off after', () => {
    // (10000 + 5000 - 1000) * 1.1 - 2000 = 13400, with cess 13936, less 3000.
    expect(taxDueByWindow([100000, 200000], [5000, 5000], schedule, lines)).toEqual([10936, 22376]);
  });
  it('floors the tax after the rebate at nothing before the credits come off', () => {
    expect(taxDueByWindow([0], [0], schedule, { ...lines, agriculturalRebate: 0 })).toEqual([-3000]);
  });
});
