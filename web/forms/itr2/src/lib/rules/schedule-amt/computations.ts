// The computed lines of Schedule AMT, each with what it reads, and ITR-2's
// Schedule AMTC over the shared credit rules: adapters to the shared
// minimum-tax and credit arithmetic.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { minimumTaxSchedule, type MinimumTaxSchedule } from 'orvane-shared/lib/schedules/amt';
import { scheduleAMTC } from 'orvane-shared/lib/tax-lines/schedule-amtc';
import { AMTC_TEXTS } from '../../definition/messages-amt';
import { LINES as TI, taxpayerClass, TAXPAYER_READS } from '../part-b-ti/computations';
import { TTI } from '../part-b-tti/computations';
import { LIABILITY as L } from '../part-b-tti/liability';
import { AMT, VIA_HEADING_C as VIA } from './ids';

export type Reader = ReturnType<typeof readers>;
export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => number;
}

export function minimumTax(r: Reader): MinimumTaxSchedule {
  return minimumTaxSchedule({
    regime: taxpayerClass(r).regime,
    totalIncome: r.n(TI.l12),
    grossTotalIncome: r.n(TI.l9),
    viaTotal: r.n(VIA.total),
    s80QQB: r.n(VIA.s80QQB),
    s80RRB: r.n(VIA.s80RRB),
  });
}
const MINIMUM_TAX_READS = [TI.l12, TI.l9, ...Object.values(VIA), ...TAXPAYER_READS];

export const AMT_COMPUTED: Computed[] = [
  { id: AMT.totalIncome, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).totalIncome },
  { id: AMT.headingC, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).headingC },
  { id: AMT.adjusted, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).adjusted },
  { id: AMT.tax, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).tax },
];

export const AMTC_RULES = scheduleAMTC({
  form: 'ITR2',
  grossCell: 'Gross',
  regime: (r) => taxpayerClass(r).regime,
  regimeReads: TAXPAYER_READS,
  sources: { minimumTax: L.deemedTotal, normalTax: TTI.gross, relief90: L.relief90, relief91: L.relief91 },
  texts: AMTC_TEXTS,
});
