// The tax lines of Part B-TTI up to the gross liability: thin adapters to the
// shared slab, agricultural-rebate, 87A and cess rules.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { agriculturalRebate } from 'orvane-shared/lib/tax/aggregate-income';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { REBATE_87A, sectionRebate87A } from 'orvane-shared/lib/tax/rebate';
import { overriddenAmount, overrideKeys, type OverrideLife } from 'orvane-shared/lib/tax/override';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { slabScheduleFor, slabTax } from 'orvane-shared/lib/tax/slabs';
import { SI_TAX_READS, siTaxOf, UNEXPLAINED_CODES } from 'orvane-shared/lib/tax-lines/part-b-tti';
import { LINES as TI, taxpayerClass, TAXPAYER_READS } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';

export type Reader = ReturnType<typeof readers>;
export type Globals = Map<string, unknown>;

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, g: Globals) => number;
}

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
export const TTI = {
  normal: `${CTL}.TaxPayableOnTI.TaxAtNormalRatesOnAggrInc`,
  special: `${CTL}.TaxPayableOnTI.TaxAtSpecialRates`,
  agriRebate: `${CTL}.TaxPayableOnTI.RebateOnAgriInc`,
  onTotal: `${CTL}.TaxPayableOnTI.TaxPayableOnTotInc`,
  rebate: `${CTL}.Rebate87A`,
  afterRebate: `${CTL}.TaxPayableOnRebate`,
  unexplainedSurchargeBefore: `${CTL}.Surcharge25ofSIBeforeMarginal`,
  unexplainedSurcharge: `${CTL}.Surcharge25ofSI`,
  surchargeAfterRelief: `${CTL}.SurchargeOnAboveCrore`,
  surcharge: `${CTL}.TotalSurcharge`,
  cess: `${CTL}.EducationCess`,
  gross: `${CTL}.GrossTaxLiability`,
};

const SI_TOTAL_TAX = 'ScheduleSI.TotSplRateIncTax';
/** Special-rate codes whose tax the old regime's rebate never reduces (long-term gains under 112A). */
const REBATE_KEEPS = ['2A', 'PTI_LTCG12_5P112A'];

const schedule = (r: Reader) => {
  const { regime, age } = taxpayerClass(r);
  return slabScheduleFor(regime, age);
};
export { SI_TAX_READS, siTaxOf };
/** Income under sections 68 to 69D carries a surcharge of its own, never reduced by marginal relief. */
const UNEXPLAINED_SURCHARGE_RATE = 0.25;
const unexplainedSurcharge = (r: Reader) => roundToRupee(UNEXPLAINED_SURCHARGE_RATE * siTaxOf(r, UNEXPLAINED_CODES));

const normalIncome = (r: Reader) => pos(r.n(TI.l12) - r.n(TI.l13));
const residentIndividual = (r: Reader) => r.s(TAXPAYER.status) !== 'H' && ['RES', 'NOR'].includes(r.s(TAXPAYER.residence));

/** A typed rebate stands until the computed one changes. */
export const REBATE_KEYS = overrideKeys('87A');
export const REBATE_LIFE: OverrideLife = 'untilComputedChanges';
/** The working value holding the rebate last computed. */
export const REBATE_COMPUTED = '87A';

/** The rebate under 87A: tested on total income, never taken from the tax at special rates (old regime: 112A only). */
export function rebate87A(r: Reader): number {
  if (!residentIndividual(r)) return 0;
  const { regime } = taxpayerClass(r);
  const total = r.n(TI.l12);
  if (regime === 'new') {
    return sectionRebate87A(REBATE_87A.new, {
      totalIncome: total,
      slabTax: r.n(TTI.normal) - r.n(TTI.agriRebate),
      specialRateTax: r.n(TTI.special),
    });
  }
  const kept = siTaxOf(r, REBATE_KEEPS);
  return sectionRebate87A(REBATE_87A.old, { totalIncome: total, slabTax: pos(r.n(TTI.onTotal) - kept) });
}

export const COMPUTED: Computed[] = [
  { id: TTI.normal, reads: [TI.l15, ...TAXPAYER_READS], formula: (r) => roundToRupee(slabTax(r.n(TI.l15), schedule(r)).tax) },
  { id: TTI.special, reads: [SI_TOTAL_TAX], formula: (r) => pos(r.n(SI_TOTAL_TAX)) },
  { id: TTI.agriRebate, reads: [TI.l12, TI.l13, TI.l14, ...TAXPAYER_READS], formula: (r) => agriculturalRebate(normalIncome(r), r.n(TI.l14), schedule(r)) },
  { id: TTI.onTotal, reads: [TTI.normal, TTI.special, TTI.agriRebate], formula: (r) => pos(r.n(TTI.normal) + r.n(TTI.special) - r.n(TTI.agriRebate)) },
  {
    id: TTI.rebate,
    reads: [TI.l12, TTI.normal, TTI.special, TTI.agriRebate, TTI.onTotal, ...SI_TAX_READS, ...TAXPAYER_READS],
    formula: (r, g) => {
      const computed = rebate87A(r);
      g.set(REBATE_COMPUTED, computed);
      return overriddenAmount(g, REBATE_KEYS, REBATE_LIFE, computed);
    },
  },
  { id: TTI.afterRebate, reads: [TTI.onTotal, TTI.rebate], formula: (r) => pos(r.n(TTI.onTotal) - r.n(TTI.rebate)) },
  { id: TTI.unexplainedSurchargeBefore, reads: SI_TAX_READS, formula: unexplainedSurcharge },
  { id: TTI.unexplainedSurcharge, reads: SI_TAX_READS, formula: unexplainedSurcharge },
  {
    id: TTI.surcharge,
    reads: [TTI.unexplainedSurcharge, TTI.surchargeAfterRelief],
    formula: (r) => pos(r.n(TTI.unexplainedSurcharge) + r.n(TTI.surchargeAfterRelief)),
  },
  { id: TTI.cess, reads: [TTI.afterRebate, TTI.surcharge], formula: (r) => healthEducationCess(r.n(TTI.afterRebate) + r.n(TTI.surcharge)) },
  { id: TTI.gross, reads: [TTI.afterRebate, TTI.surcharge, TTI.cess], formula: (r) => r.n(TTI.afterRebate) + r.n(TTI.surcharge) + r.n(TTI.cess) },
];
