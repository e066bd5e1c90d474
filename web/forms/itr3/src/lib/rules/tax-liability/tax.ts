// Item 2 of Part B-TTI but the surcharge: slab tax, special-rate tax, the
// agricultural rebate, the 87A rebate (typed over through the shared override
// rule), cess and the gross liability, adapters to the shared tax arithmetic.
import { agriculturalRebate } from 'orvane-shared/lib/tax/aggregate-income';
import { siTaxOf } from 'orvane-shared/lib/tax-lines/part-b-tti';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { overriddenAmount, overrideKeys, type OverrideLife } from 'orvane-shared/lib/tax/override';
import { REBATE_87A, sectionRebate87A } from 'orvane-shared/lib/tax/rebate';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { TREATY_RATE_CODES } from 'orvane-shared/lib/schedules/special-income';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { LINE as TI, TAXPAYER, TAXPAYER_READS } from '../total-income/ids';
import { slabsOf, slabTaxOf, taxRegime, type Reader } from '../total-income/taxpayer';
import { SI, SI_ROW_READS, TTI } from './ids';

export interface Line {
  id: string;
  reads: readonly string[];
  value: (r: Reader, globals: Map<string, unknown>) => number;
}

export { siTaxOf };

/** Long-term gains under section 112A: tax the old regime's rebate never takes. */
const GAINS_112A = ['2A', 'PTI_LTCG12_5P112A'];

/**
 * The 87A rebate of an individual who is not a non-resident. The new regime tests its limit on
 * total income and takes the rebate from slab tax only, with marginal relief
 * (the shared rule every form follows); the old regime leaves the 112A tax.
 */
export function rebate87A(r: Reader): number {
  if (r.s(TAXPAYER.status) !== 'I' || r.s(TAXPAYER.residence) === 'NRI') return 0;
  const totalIncome = r.n(TI.total);
  if (taxRegime(r) === 'old') return sectionRebate87A(REBATE_87A.old, { totalIncome, slabTax: pos(r.n(TTI.onTotal) - siTaxOf(r, GAINS_112A)) });
  return sectionRebate87A(REBATE_87A.new, { totalIncome, slabTax: r.n(TTI.normal) - pos(r.n(TTI.agriRebate)), specialRateTax: r.n(TTI.special) });
}

export const REBATE_KEYS = overrideKeys('87A');
export const REBATE_LIFE: OverrideLife = 'untilComputedChanges';
/** The working value of the rebate last computed. */
export const REBATE_COMPUTED = '87A';

/** Tax the special-rate schedule takes as given (treaty rates, code "1"): its cess may be typed. */
const CESS_TYPED_CODES = ['1', ...TREATY_RATE_CODES];
export const cessTyped = (r: Reader) => r.rows(SI.rows).some((x) => CESS_TYPED_CODES.includes(rowText(x, 'SecCode')) && rowNum(x, 'SplRateIncTax') !== 0);
export const CESS_KEYS = overrideKeys('ttiCess');

export const TAX_LINES: readonly Line[] = [
  { id: TTI.normal, reads: [TI.aggregate, ...TAXPAYER_READS], value: (r) => roundToRupee(slabTaxOf(r, r.n(TI.aggregate))) },
  { id: TTI.special, reads: [SI.totalTax], value: (r) => r.n(SI.totalTax) },
  {
    id: TTI.agriRebate,
    reads: [TI.total, TI.special, TI.agri, ...TAXPAYER_READS],
    value: (r) => {
      const slabs = slabsOf(r);
      return slabs ? roundToRupee(agriculturalRebate(r.n(TI.total) - r.n(TI.special), r.n(TI.agri), slabs)) : 0;
    },
  },
  { id: TTI.onTotal, reads: [TTI.normal, TTI.special, TTI.agriRebate], value: (r) => pos(r.n(TTI.normal) + r.n(TTI.special) - r.n(TTI.agriRebate)) },
  {
    id: TTI.rebate,
    reads: [TI.total, TTI.normal, TTI.special, TTI.agriRebate, TTI.onTotal, ...SI_ROW_READS, ...TAXPAYER_READS],
    value: (r, g) => {
      const computed = rebate87A(r);
      g.set(REBATE_COMPUTED, computed);
      return overriddenAmount(g, REBATE_KEYS, REBATE_LIFE, computed);
    },
  },
  { id: TTI.afterRebate, reads: [TTI.onTotal, TTI.rebate], value: (r) => pos(r.n(TTI.onTotal) - r.n(TTI.rebate)) },
  {
    id: TTI.cess,
    reads: [TTI.afterRebate, TTI.surcharge, ...SI_ROW_READS],
    // A typed cess stands while the tax it bears on is given tax; otherwise it is 4 % of the tax.
    value: (r, g) => {
      const computed = healthEducationCess(r.n(TTI.afterRebate) + r.n(TTI.surcharge));
      return cessTyped(r) ? overriddenAmount(g, CESS_KEYS, 'untilCleared', computed) : computed;
    },
  },
  { id: TTI.gross, reads: [TTI.afterRebate, TTI.surcharge, TTI.cess], value: (r) => r.n(TTI.afterRebate) + r.n(TTI.surcharge) + r.n(TTI.cess) },
];
