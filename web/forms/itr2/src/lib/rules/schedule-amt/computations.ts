// ITR-2's adapters to the shared Schedules AMT and AMTC: its ids, the lines
// its minimum tax reads and its figures from the shared arithmetic.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { minimumTaxSchedule, type MinimumTaxSchedule } from 'orvane-shared/lib/schedules/amt';
import { figureLines, scheduleAMT, type AmtLine } from 'orvane-shared/lib/tax-lines/schedule-amt';
import { scheduleAMTC } from 'orvane-shared/lib/tax-lines/schedule-amtc';
import { AMTC_TEXTS } from '../../definition/messages-amt';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { TTI } from '../part-b-tti/computations';
import { LIABILITY as L } from '../part-b-tti/liability';
import { AMT, VIA_HEADING_C as VIA } from './ids';
import { returnRegime } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';

export type Reader = ReturnType<typeof readers>;

export function minimumTax(r: Reader): MinimumTaxSchedule {
  return minimumTaxSchedule({
    regime: returnRegime(REGIME, r),
    totalIncome: r.n(TI.l12),
    grossTotalIncome: r.n(TI.l9),
    viaTotal: r.n(VIA.total),
    s80QQB: r.n(VIA.s80QQB),
    s80RRB: r.n(VIA.s80RRB),
  });
}
const MINIMUM_TAX_READS = [TI.l12, TI.l9, ...Object.values(VIA), ...TAXPAYER_READS];

// Without business income ITR-2 adds back only the heading-C deductions.
export const AMT_COMPUTED: AmtLine[] = figureLines(MINIMUM_TAX_READS, minimumTax, [
  [AMT.totalIncome, 'totalIncome'], [AMT.headingC, 'headingC'], [AMT.adjusted, 'adjusted'], [AMT.tax, 'tax'],
]);

export const SCHEDULE_AMT = scheduleAMT({ form: 'ITR2', schedule: AMT.schedule, regime: REGIME, lines: AMT_COMPUTED });

export const AMTC_RULES = scheduleAMTC({
  form: 'ITR2',
  grossCell: 'Gross',
  regime: REGIME,
  sources: { minimumTax: L.deemedTotal, normalTax: TTI.gross, relief90: L.relief90, relief91: L.relief91 },
  texts: AMTC_TEXTS,
});
