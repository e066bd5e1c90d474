// Who the taxpayer is, asked once for every rule of every form: the class
// (individual, HUF, firm), residence, and the age class the slabs take.
// A form gives the ids of its answers.
import { ageClassOf, type AgeClass } from '../tax/age';
import { isResidentSenior } from '../tax-lines/charges';
import { readerOf, type Answer } from './regime';

export interface TaxpayerIds {
  /** The class ("I", "H", "F"); none where the form is filed by individuals only. */
  status?: string;
  dob: string;
  /** The residential status ("RES", "NOR", "NRI"); none where the form is filed by residents only. */
  residence?: string;
}

const statusOf = (ids: TaxpayerIds, answer: Answer): string => (ids.status ? readerOf(answer)(ids.status) : 'I');

export const isIndividual = (ids: TaxpayerIds, answer: Answer): boolean => statusOf(ids, answer) === 'I';
export const isHuf = (ids: TaxpayerIds, answer: Answer): boolean => statusOf(ids, answer) === 'H';
export const isFirm = (ids: TaxpayerIds, answer: Answer): boolean => statusOf(ids, answer) === 'F';

/** A residential status code of a resident, ordinarily or not. */
export const residentCode = (code: string): boolean => code === 'RES' || code === 'NOR';

/** Resident, ordinarily or not. */
export const isResident = (ids: TaxpayerIds, answer: Answer): boolean => !ids.residence || residentCode(readerOf(answer)(ids.residence));

/** Resident and ordinarily resident. */
export const isOrdinarilyResident = (ids: TaxpayerIds, answer: Answer): boolean => !ids.residence || readerOf(answer)(ids.residence) === 'RES';

/** Non-resident by the answer given (an unanswered residence is neither resident nor non-resident). */
export const isNonResident = (ids: TaxpayerIds, answer: Answer): boolean => !!ids.residence && readerOf(answer)(ids.residence) === 'NRI';

export const isResidentIndividual = (ids: TaxpayerIds, answer: Answer): boolean => isIndividual(ids, answer) && isResident(ids, answer);

/** The age class the slabs and limits take: a resident individual's own (an empty date of birth reads as 80 or over), else below 60. */
export const slabAgeClass = (ids: TaxpayerIds, answer: Answer): AgeClass =>
  isResidentIndividual(ids, answer) ? ageClassOf(readerOf(answer)(ids.dob)) : 'below60';

/** An individual resident (and ordinarily resident) aged 60 or over by a date of birth entered, whom advance tax does not bind. */
export const residentSenior = (ids: TaxpayerIds, answer: Answer): boolean => {
  const read = readerOf(answer);
  return isResidentSenior(statusOf(ids, answer), ids.residence ? read(ids.residence) : 'RES', read(ids.dob));
};
