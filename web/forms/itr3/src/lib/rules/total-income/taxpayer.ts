// The taxpayer as ITR-3's tax lines read it: the regime the slabs follow (the
// new-regime test wins where both hold, none while neither does), the age
// class of a resident individual, and the limits below which no tax is due.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { slabAgeClass, isIndividual, isHuf } from 'orvane-shared/lib/return-facts/taxpayer';
import { basicExemption, slabScheduleFor, slabTax, type SlabSchedule } from 'orvane-shared/lib/tax/slabs';
import { isTaxedInNew, taxedRegime } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { TAXPAYER } from './ids';

export type Reader = ReturnType<typeof readers>;

/** The slabs of the taxpayer, none while no regime test holds. */
export function slabsOf(r: Reader): SlabSchedule | undefined {
  const regime = taxedRegime(REGIME, r);
  return regime ? slabScheduleFor(regime, slabAgeClass(TAXPAYER, r)) : undefined;
}

/** Slab tax T(x), unrounded; 0 while no regime test holds. */
export const slabTaxOf = (r: Reader, x: number) => {
  const slabs = slabsOf(r);
  return slabs ? slabTax(x, slabs).tax : 0;
};

/** Basic exemption B: 0 while no regime test holds. */
export function exemptionOf(r: Reader): number {
  const regime = taxedRegime(REGIME, r);
  return regime ? basicExemption(regime, slabAgeClass(TAXPAYER, r)) : 0;
}

const NEW_REGIME_LIMIT = 400000;
/**
 * The amount not chargeable to tax that aggregate income must exceed: the new
 * regime's, or the old slabs' first step for an individual or HUF (the
 * resident individual's by age), nothing for anyone else.
 */
export function aggregateLimitOf(r: Reader): number {
  if (isTaxedInNew(REGIME, r)) return NEW_REGIME_LIMIT;
  if (!isIndividual(TAXPAYER, r) && !isHuf(TAXPAYER, r)) return 0;
  return basicExemption('old', slabAgeClass(TAXPAYER, r));
}
