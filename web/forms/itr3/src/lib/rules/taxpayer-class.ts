// Who the taxpayer is, as the surcharge and interest rules ask it beyond the
// tax lines' own reading (the slab regime and age of total-income/taxpayer):
// the regime the surcharge rates follow and the resident senior whom advance
// tax does not bind.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { Regime } from 'orvane-shared/lib/tax/age';
import { residentSenior as isResidentSenior } from 'orvane-shared/lib/return-facts/taxpayer';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { TAXPAYER as PERSON, TAXPAYER_READS as PERSON_READS } from './total-income/ids';

export { slabAge as slabAgeOf, taxRegime as slabRegimeOf } from './total-income/taxpayer';

export const TAXPAYER = { ...PERSON, businessIncome: 'PartA_GEN1.FilingStatus.IncFrmBusOrProf' };
export const TAXPAYER_READS: readonly string[] = [...PERSON_READS, TAXPAYER.businessIncome];

/**
 * The regime the rates follow: the new one when its test holds, else the
 * old one (a return whose regime questions are unanswered has no normal
 * tax, and its special-rate tax is surcharged as under the old regime).
 */
export const regimeOf = (r: Readers): Regime => (isTaxedInNew(REGIME, (id) => r.s(id)) ? 'new' : 'old');

/** An individual resident in India aged 60 or over by a date of birth entered. */
export const residentSenior = (r: Readers): boolean => isResidentSenior(TAXPAYER, r);
