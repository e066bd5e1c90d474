// Who the taxpayer is, asked once for every rule of every form: the class
// (individual, HUF, firm), residence, and the age class the slabs take.
// A form gives the ids of its answers.
import { ageClassOf, type AgeClass } from '../tax/age';
import { isValidIsoDate } from '../tax/dates';
import { readerOf, type Answer } from './regime';

export interface TaxpayerIds {
  /** The class ("I", "H", "F"); none where the form is filed by individuals only. */
  status?: string;
  dob: string;
  /** The residential status ("RES", "NOR", "NRI"); none where the form is filed by residents only. */
  residence?: string;
}

/** The status code of an individual. */
export const individualCode = (code: string): boolean => code === 'I';

/** The status code of a Hindu undivided family. */
export const hufCode = (code: string): boolean => code === 'H';

/** The status code of a firm. */
export const firmCode = (code: string): boolean => code === 'F';

const statusOf = (ids: TaxpayerIds, answer: Answer): string => (ids.status ? readerOf(answer)(ids.status) : 'I');

export const isIndividual = (ids: TaxpayerIds, answer: Answer): boolean => individualCode(statusOf(ids, answer));
export const isHuf = (ids: TaxpayerIds, answer: Answer): boolean => hufCode(statusOf(ids, answer));
export const isFirm = (ids: TaxpayerIds, answer: Answer): boolean => firmCode(statusOf(ids, answer));

/** A residential status code of a resident, ordinarily or not. */
export const residentCode = (code: string): boolean => code === 'RES' || code === 'NOR';

/** The residential status code of a resident and ordinarily resident. */
export const ordinarilyResidentCode = (code: string): boolean => code === 'RES';

/** The residential status code of a non-resident (an unanswered status is neither). */
export const nonResidentCode = (code: string): boolean => code === 'NRI';

/** The residential status code of a resident but not ordinarily resident, or of a non-resident (an unanswered status is neither). */
export const notOrdinarilyResidentCode = (code: string): boolean => code === 'NOR' || nonResidentCode(code);

/** Resident, ordinarily or not. */
export const isResident = (ids: TaxpayerIds, answer: Answer): boolean => !ids.residence || residentCode(readerOf(answer)(ids.residence));

/** Resident and ordinarily resident. */
export const isOrdinarilyResident = (ids: TaxpayerIds, answer: Answer): boolean => !ids.residence || ordinarilyResidentCode(readerOf(answer)(ids.residence));

/** Non-resident by the answer given (an unanswered residence is neither resident nor non-resident). */
export const isNonResident = (ids: TaxpayerIds, answer: Answer): boolean => !!ids.residence && nonResidentCode(readerOf(answer)(ids.residence));

export const isResidentIndividual = (ids: TaxpayerIds, answer: Answer): boolean => isIndividual(ids, answer) && isResident(ids, answer);

/** The age class the slabs and limits take: a resident individual's own (an empty date of birth reads as 80 or over), else below 60. */
export const slabAgeClass = (ids: TaxpayerIds, answer: Answer): AgeClass =>
  isResidentIndividual(ids, answer) ? ageClassOf(readerOf(answer)(ids.dob)) : 'below60';

/** Aged 60 or over in the year by a date of birth entered: one not yet entered is not. */
export const seniorByDob = (dob: string): boolean => isValidIsoDate(dob) && ageClassOf(dob) !== 'below60';

/** Aged 60 or over as the age class reads a date of birth: one not yet entered counts as the oldest class until it is. */
export const seniorAgeClass = (dob: string): boolean => ageClassOf(dob) !== 'below60';

/** An individual resident (and ordinarily resident) aged 60 or over by a date of birth entered, whom advance tax does not bind. */
export const residentSenior = (ids: TaxpayerIds, answer: Answer): boolean => {
  const read = readerOf(answer);
  return isIndividual(ids, answer) && isOrdinarilyResident(ids, answer) && seniorByDob(read(ids.dob));
};
