// Item 2g of Part B-TTI (surcharge before and after marginal relief) and
// item 1b (surcharge on the tax on deemed total income): ITR-3's adapter to
// the shared surcharge lines.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { minimumTaxSurcharge } from 'orvane-shared/lib/schedules/amt/minimum-tax';
import { LAND_BUILD_EXCESS_TAX, surchargeLines } from 'orvane-shared/lib/tax-lines/surcharge';
import { ITR3_ACCRUAL_CELLS } from '../other-sources.cells';
import { INCOME, TAX } from '../tax-line-ids';
import { TAXPAYER, TAXPAYER_READS } from '../taxpayer-class';
import { REGIME } from '../regime';

export { LAND_BUILD_EXCESS_TAX };
const AMT_ADJUSTED = 'ScheduleAMT.AdjustedUnderSec115JC';

export interface ComputedLine {
  id: string;
  reads: readonly string[];
  formula: (r: Readers) => number;
}

const SURCHARGE = surchargeLines({
  ti: INCOME,
  tti: TAX,
  dividendWindows: ITR3_ACCRUAL_CELLS,
  regime: REGIME,
  // The threshold is filled with the slabs the tax itself used: only a resident individual's age counts.
  taxpayer: TAXPAYER,
  taxpayerReads: TAXPAYER_READS,
});

export const SURCHARGE_LINES: ComputedLine[] = [
  ...SURCHARGE.map((l): ComputedLine => ({ id: l.id, reads: l.reads, formula: l.value })),
  // The minimum tax's own tiers, each with its relief against the tier below.
  { id: TAX.deemedSurcharge, reads: [TAX.deemedTax, AMT_ADJUSTED], formula: (r) => minimumTaxSurcharge(r.n(TAX.deemedTax), r.n(AMT_ADJUSTED)) },
];
