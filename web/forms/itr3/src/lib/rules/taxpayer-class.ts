// Who the taxpayer is, as the tax, surcharge and interest rules ask it: the
// regime, the age class of the slabs (resident individuals only) and the
// resident senior whom advance tax does not bind.
import type { Readers } from '../../../../../shared/src/lib/form-kit/check-kit';
import { ageClassOf, type AgeClass, type Regime } from '../../../../../shared/src/lib/tax/age';
import { isValidIsoDate } from '../../../../../shared/src/lib/tax/dates';
import { AY_2026_27 } from '../../../../../shared/src/lib/tax/year';
import { isNewRegime, isOldRegime, REGIME_FIELDS } from './regime';

const PI = 'PartA_GEN1.PersonalInfo';
const FS = 'PartA_GEN1.FilingStatus';
export const TAXPAYER = {
  status: `${PI}.Status`,
  dob: `${PI}.DOB`,
  residence: `${FS}.ResidentialStatus`,
  businessIncome: `${FS}.IncFrmBusOrProf`,
};
export const TAXPAYER_READS: readonly string[] = [...Object.values(TAXPAYER), ...REGIME_FIELDS];

/**
 * The regime the rates follow: the new one when its test holds, else the
 * old one (a return whose regime questions are unanswered has no normal
 * tax, and its special-rate tax is surcharged as under the old regime).
 */
export const regimeOf = (r: Readers): Regime => (isNewRegime((id) => r.s(id)) ? 'new' : 'old');

/** The regime whose slabs apply; none while neither regime test holds (no slab tax then). */
export function slabRegimeOf(r: Readers): Regime | undefined {
  const answer = (id: string) => r.s(id);
  if (isNewRegime(answer)) return 'new';
  return isOldRegime(answer) ? 'old' : undefined;
}

const residentIndividual = (r: Readers) => r.s(TAXPAYER.status) === 'I' && ['RES', 'NOR'].includes(r.s(TAXPAYER.residence));

/** Age class of the slabs: only a resident individual's age counts; an empty date of birth is the last class. */
export const slabAgeOf = (r: Readers): AgeClass => (residentIndividual(r) ? ageClassOf(r.s(TAXPAYER.dob)) : 'below60');

/** An individual resident in India aged 60 or over by a date of birth entered. */
export function residentSenior(r: Readers): boolean {
  const dob = r.s(TAXPAYER.dob);
  return r.s(TAXPAYER.status) === 'I' && r.s(TAXPAYER.residence) === 'RES' && isValidIsoDate(dob) && dob <= AY_2026_27.seniorBornBy;
}
