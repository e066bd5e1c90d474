// Item 2 of Part B-TTI but the surcharge: slab tax, special-rate tax, the
// agricultural rebate, the 87A rebate (typed over through the shared override
// rule), cess and the gross liability, adapters to the shared tax arithmetic.
import { siTaxOf } from 'orvane-shared/lib/tax-lines/part-b-tti';
import {
  rebate87A as sharedRebate87A, REBATE_COMPUTED, REBATE_KEYS, REBATE_LIFE, taxOnTotalLines, type TaxOnTotalForm,
} from 'orvane-shared/lib/tax-lines/tax-on-total';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { overriddenAmount, overrideKeys } from 'orvane-shared/lib/tax/override';
import { TREATY_RATE_CODES } from 'orvane-shared/lib/schedules/special-income';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { LINE as TI, TAXPAYER, TAXPAYER_READS } from '../total-income/ids';
import { slabsOf, type Reader } from '../total-income/taxpayer';
import { SI, SI_ROW_READS, TTI } from './ids';
import { REGIME } from '../regime';
import { isIndividual, isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';

export interface Line {
  id: string;
  reads: readonly string[];
  value: (r: Reader, globals: Map<string, unknown>) => number;
}

export { siTaxOf };

const TAX_ON_TOTAL: TaxOnTotalForm = {
  ti: TI,
  tti: TTI,
  siTotalTax: SI.totalTax,
  slabs: slabsOf,
  regime: REGIME,
  rebateAllowed: (r) => isIndividual(TAXPAYER, r) && !isNonResident(TAXPAYER, r),
  taxpayerReads: TAXPAYER_READS,
};
export { REBATE_COMPUTED, REBATE_KEYS, REBATE_LIFE };
/** The 87A rebate of an individual who is not a non-resident (the shared rule every form follows). */
export const rebate87A = (r: Reader) => sharedRebate87A(TAX_ON_TOTAL, r);

/** Tax the special-rate schedule takes as given (treaty rates, code "1"): its cess may be typed. */
const CESS_TYPED_CODES = ['1', ...TREATY_RATE_CODES];
export const cessTyped = (r: Reader) => r.rows(SI.rows).some((x) => CESS_TYPED_CODES.includes(rowText(x, 'SecCode')) && rowNum(x, 'SplRateIncTax') !== 0);
export const CESS_KEYS = overrideKeys('ttiCess');

export const TAX_LINES: readonly Line[] = [
  ...taxOnTotalLines(TAX_ON_TOTAL),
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
