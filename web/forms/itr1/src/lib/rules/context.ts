import { AgeClass, ageClassOf, Regime } from 'orvane-shared';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';
import { ID, REGIME } from './ids';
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
    regime: taxedRegime(REGIME, v),
    age: ageClassOf(v.s(ID.dob)),
    category: v.s(ID.employerCategory),
    dob: v.s(ID.dob),
  };
}

/** The regime alone (reads only the regime flag). */
export const regimeOf = (v: Readers): Regime | undefined => taxedRegime(REGIME, v);
/** The age class alone (reads only the date of birth). */
export const ageOf = (v: Readers): AgeClass => ageClassOf(v.s(ID.dob));
