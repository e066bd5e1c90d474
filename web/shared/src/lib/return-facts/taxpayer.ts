// Who the taxpayer is, asked once for every rule of every form: the class
// (individual, HUF, firm), residence, and the age class the slabs take.
// A form gives the ids of its answers.
import { ageClassOf, type AgeClass } from '../tax/age';
import { isResidentSenior } from '../tax-lines/charges';
import { readerOf, type Answer } from './regime';

export interface TaxpayerIds {
  status: string;
  dob: string;
  /** The residential status ("RES", "NOR", "NRI"); none where the form is filed by residents only. */
  residence?: string;
}

export const isIndividual = (ids: TaxpayerIds, answer: Answer): boolean => readerOf(answer)(ids.status) === 'I';
export const isHuf = (ids: TaxpayerIds, answer: Answer): boolean => readerOf(answer)(ids.status) === 'H';

/** Resident, ordinarily or not. */
export const isResident = (ids: TaxpayerIds, answer: Answer): boolean => !ids.residence || ['RES', 'NOR'].includes(readerOf(answer)(ids.residence));

export const isResidentIndividual = (ids: TaxpayerIds, answer: Answer): boolean => isIndividual(ids, answer) && isResident(ids, answer);

/** The age class the slabs and limits take: a resident individual's own (an empty date of birth reads as 80 or over), else below 60. */
export const slabAgeClass = (ids: TaxpayerIds, answer: Answer): AgeClass =>
  isResidentIndividual(ids, answer) ? ageClassOf(readerOf(answer)(ids.dob)) : 'below60';

/** An individual resident (and ordinarily resident) aged 60 or over by a date of birth entered, whom advance tax does not bind. */
export const residentSenior = (ids: TaxpayerIds, answer: Answer): boolean => {
  const read = readerOf(answer);
  return isResidentSenior(read(ids.status), ids.residence ? read(ids.residence) : 'RES', read(ids.dob));
};
