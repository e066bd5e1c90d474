import { AgeClass, ageClassOf, Regime, regimeOfFlag } from 'orvane-shared';
import { ID } from './ids';
import { Values } from 'orvane-shared/lib/form-kit/values';

/** Regime and age class of the taxpayer, as every computation rule sees them. */
export interface Taxpayer {
  regime: Regime | undefined;
  age: AgeClass;
  category: string;
  dob: string;
}

export function taxpayerOf(v: Values): Taxpayer {
  return {
    regime: regimeOfFlag(v.text(ID.regime)),
    age: ageClassOf(v.text(ID.dob)),
    category: v.text(ID.employerCategory),
    dob: v.text(ID.dob),
  };
}

/** The regime alone (reads only the regime flag). */
export const regimeOf = (v: Values): Regime | undefined => regimeOfFlag(v.text(ID.regime));
/** The age class alone (reads only the date of birth). */
export const ageOf = (v: Values): AgeClass => ageClassOf(v.text(ID.dob));
