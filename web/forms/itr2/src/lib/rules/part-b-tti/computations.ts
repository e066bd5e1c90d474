// The tax lines of Part B-TTI up to the gross liability: ITR-2's adapter of
// the shared slab, agricultural-rebate and 87A lines and its cess (the
// surcharge lines are in surcharge.ts).
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { slabScheduleFor } from 'orvane-shared/lib/tax/slabs';
import { SI_TAX_READS, siTaxOf } from 'orvane-shared/lib/tax-lines/part-b-tti';
import {
  rebate87A as sharedRebate87A, REBATE_COMPUTED, REBATE_KEYS, REBATE_LIFE, taxOnTotalLines, type TaxOnTotalForm,
} from 'orvane-shared/lib/tax-lines/tax-on-total';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass, isHuf, isResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { REGIME } from '../regime';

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

export { SI_TAX_READS, siTaxOf };

const TAX_ON_TOTAL: TaxOnTotalForm = {
  ti: { total: TI.l12, special: TI.l13, agri: TI.l14, aggregate: TI.l15 },
  tti: TTI,
  siTotalTax: 'ScheduleSI.TotSplRateIncTax',
  slabs: (r) => {
    const regime = regimeOrDefault(REGIME, r);
    const age = slabAgeClass(TAXPAYER, r);
    return slabScheduleFor(regime, age);
  },
  regime: REGIME,
  rebateAllowed: (r) => !isHuf(TAXPAYER, r) && isResident(TAXPAYER, r),
  taxpayerReads: TAXPAYER_READS,
};
export { REBATE_COMPUTED, REBATE_KEYS, REBATE_LIFE };
/** The rebate under 87A: tested on total income, never taken from the tax at special rates (old regime: 112A only). */
export const rebate87A = (r: Reader) => sharedRebate87A(TAX_ON_TOTAL, r);

export const COMPUTED: Computed[] = [
  ...taxOnTotalLines(TAX_ON_TOTAL).map((l): Computed => ({ id: l.id, reads: l.reads, formula: (r, g) => l.value(r, g) })),
  { id: TTI.cess, reads: [TTI.afterRebate, TTI.surcharge], formula: (r) => healthEducationCess(r.n(TTI.afterRebate) + r.n(TTI.surcharge)) },
  { id: TTI.gross, reads: [TTI.afterRebate, TTI.surcharge, TTI.cess], formula: (r) => r.n(TTI.afterRebate) + r.n(TTI.surcharge) + r.n(TTI.cess) },
];
