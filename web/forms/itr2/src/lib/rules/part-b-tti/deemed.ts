// Lines 1a to 1d of Part B-TTI: tax on the deemed total income of Schedule
// AMT, its surcharge after marginal relief and cess (0 in the new regime,
// where Schedule AMT is 0).
import { deemedIncomeTax } from 'orvane-shared/lib/schedules/amt';
import { AMT } from '../schedule-amt/ids';
import type { Computed, Reader } from './computations';
import { LIABILITY as L } from './liability';

export const DEEMED_CESS = 'PartB_TTI.HealthEduCess';
const READS = [AMT.tax, AMT.adjusted];
const deemed = (r: Reader) => deemedIncomeTax({ totalIncome: 0, headingC: 0, adjusted: r.n(AMT.adjusted), tax: r.n(AMT.tax) });

export const DEEMED_COMPUTED: Computed[] = [
  { id: L.deemedTax, reads: READS, formula: (r) => deemed(r).tax },
  { id: L.deemedSurcharge, reads: READS, formula: (r) => deemed(r).surcharge },
  { id: DEEMED_CESS, reads: READS, formula: (r) => deemed(r).cess },
  { id: L.deemedTotal, reads: READS, formula: (r) => deemed(r).total },
];
