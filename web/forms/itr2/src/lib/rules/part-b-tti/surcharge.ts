// The surcharge lines of item 5 of Part B-TTI (on income under 115BBE, on
// the tax before and after marginal relief, their total): ITR-2's adapter to
// the shared surcharge lines.
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import { surchargeLines } from 'orvane-shared/lib/tax-lines/surcharge';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { TTI, type Computed } from './computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { REGIME } from '../regime';

export const SURCHARGE_BEFORE_RELIEF = 'PartB_TTI.ComputationOfTaxLiability.SurchargeOnAboveCroreBeforeMarginal';

export const SURCHARGE_COMPUTED: Computed[] = surchargeLines({
  ti: { total: TI.l12, special: TI.l13, agri: TI.l14, aggregate: TI.l15 },
  tti: {
    afterRebate: TTI.afterRebate, special: TTI.special, agriRebate: TTI.agriRebate,
    bbeBefore: TTI.unexplainedSurchargeBefore, bbe: TTI.unexplainedSurcharge,
    before: SURCHARGE_BEFORE_RELIEF, after: TTI.surchargeAfterRelief, surcharge: TTI.surcharge,
  },
  dividendWindows: () => TABLE10_BUCKETS,
  regime: REGIME,
  taxpayer: TAXPAYER,
  taxpayerReads: TAXPAYER_READS,
}).map((l): Computed => ({ id: l.id, reads: l.reads, formula: l.value }));
