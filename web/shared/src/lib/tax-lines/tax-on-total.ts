// Item 2 of Part B-TTI up to the tax after rebate, for the forms with Schedule
// SI: slab tax on aggregate income, the special-rate tax, the rebate on
// agricultural income, the 87A rebate (typed over through the shared override
// rule) and the tax after it. Surcharge and cess are the forms' own.
import type { Readers } from '../form-kit/check-kit';
import { agriculturalRebate } from '../tax/aggregate-income';
import { returnRegime, type FormRegimeIds } from '../return-facts/regime';
import { overriddenAmount, overrideKeys, type OverrideLife } from '../tax/override';
import { REBATE_87A, sectionRebate87A } from '../tax/rebate';
import { pos, roundToRupee } from '../tax/rounding';
import { slabTax, type SlabSchedule } from '../tax/slabs';
import { SI_TAX_READS, siTaxOf } from './part-b-tti';

export interface TaxLine {
  id: string;
  reads: readonly string[];
  value: (r: Readers, globals: Map<string, unknown>) => number;
}

export interface TaxOnTotalForm {
  /** Total income, its special-rate part, agricultural income for rate and aggregate income of Part B-TI. */
  ti: { total: string; special: string; agri: string; aggregate: string };
  tti: { normal: string; special: string; agriRebate: string; onTotal: string; rebate: string; afterRebate: string };
  /** Schedule SI's total tax. */
  siTotalTax: string;
  /** The slabs of the taxpayer, none while no regime holds. */
  slabs(r: Readers): SlabSchedule | undefined;
  /** The form's regime answers: the old regime's rebate is taken from other tax than the new one's. */
  regime: FormRegimeIds;
  /** An individual who is not a non-resident (the only one the rebate is for). */
  rebateAllowed(r: Readers): boolean;
  taxpayerReads: readonly string[];
}

/** Long-term gains under section 112A: tax the old regime's rebate never takes. */
const GAINS_112A = ['2A', 'PTI_LTCG12_5P112A'];
/** A typed rebate stands until the computed one changes. */
export const REBATE_KEYS = overrideKeys('87A');
export const REBATE_LIFE: OverrideLife = 'untilComputedChanges';
/** The working value holding the rebate last computed. */
export const REBATE_COMPUTED = '87A';

/**
 * The 87A rebate: tested on total income; the new regime takes it from slab tax only, with
 * marginal relief, the old regime from the tax on total income less the 112A tax.
 */
export function rebate87A(f: TaxOnTotalForm, r: Readers): number {
  // No slabs hold before a regime is chosen: there is no slab tax for a rebate to reduce.
  if (!f.rebateAllowed(r) || !f.slabs(r)) return 0;
  const totalIncome = r.n(f.ti.total);
  const T = f.tti;
  if (returnRegime(f.regime, r) === 'old') return sectionRebate87A(REBATE_87A.old, { totalIncome, slabTax: pos(r.n(T.onTotal) - siTaxOf(r, GAINS_112A)) });
  return sectionRebate87A(REBATE_87A.new, { totalIncome, slabTax: r.n(T.normal) - pos(r.n(T.agriRebate)), specialRateTax: r.n(T.special) });
}

export function taxOnTotalLines(f: TaxOnTotalForm): TaxLine[] {
  const { ti: I, tti: T } = f;
  return [
    {
      id: T.normal,
      reads: [I.aggregate, ...f.taxpayerReads],
      value: (r) => {
        const slabs = f.slabs(r);
        return slabs ? roundToRupee(slabTax(r.n(I.aggregate), slabs).tax) : 0;
      },
    },
    { id: T.special, reads: [f.siTotalTax], value: (r) => pos(r.n(f.siTotalTax)) },
    {
      id: T.agriRebate,
      reads: [I.total, I.special, I.agri, ...f.taxpayerReads],
      value: (r) => {
        const slabs = f.slabs(r);
        return slabs ? roundToRupee(agriculturalRebate(pos(r.n(I.total) - r.n(I.special)), r.n(I.agri), slabs)) : 0;
      },
    },
    { id: T.onTotal, reads: [T.normal, T.special, T.agriRebate], value: (r) => pos(r.n(T.normal) + r.n(T.special) - r.n(T.agriRebate)) },
    {
      id: T.rebate,
      reads: [I.total, T.normal, T.special, T.agriRebate, T.onTotal, ...SI_TAX_READS, ...f.taxpayerReads],
      value: (r, g) => {
        const computed = rebate87A(f, r);
        g.set(REBATE_COMPUTED, computed);
        return overriddenAmount(g, REBATE_KEYS, REBATE_LIFE, computed);
      },
    },
    { id: T.afterRebate, reads: [T.onTotal, T.rebate], value: (r) => pos(r.n(T.onTotal) - r.n(T.rebate)) },
  ];
}
