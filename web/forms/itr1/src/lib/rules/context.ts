import { AgeClass, ageClassOf, Regime, regimeOfFlag } from 'orvane-shared';
import { ID } from './ids';
import { Readers } from 'orvane-shared/lib/form-kit/values';

/** Regime and age class of the taxpayer, as every computation rule sees them. */
export interface Taxpayer {
  regime: Regime | undefined;
  age: AgeClass;
  category: string;
  dob: string;
}

export function taxpayerOf(v: Readers): Taxpayer {
  return {
    regime: regimeOfFlag(v.s(ID.regime)),
    age: ageClassOf(v.s(ID.dob)),
    category: v.s(ID.employerCategory),
    dob: v.s(ID.dob),
  };
}

/** The regime alone (reads only the regime flag). */
export const regimeOf = (v: Readers): Regime | undefined => regimeOfFlag(v.s(ID.regime));
/** The age class alone (reads only the date of birth). */
export const ageOf = (v: Readers): AgeClass => ageClassOf(v.s(ID.dob));
