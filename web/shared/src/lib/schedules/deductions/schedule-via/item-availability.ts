// When each Chapter VI-A item is in play, by status, regime, age and employment, in the
// returns laid out item by item. The item formulas test the same exclusion, so an excluded
// item counts 0 in the totals before the prepared return prunes it.
import type { ChapterVIAParams, DeductionSection } from '../sections';
import { seniorAgeClass } from '../../../return-facts/taxpayer';
import { NO_EMPLOYER_PENSION } from './items';

export interface AvailabilityFacts {
  status: string;
  /** "YYYY-MM-DD"; compared as text, so an empty date is earlier than every date. */
  dob: string;
  employment: string;
  newRegime: boolean;
}

const notHufOrFirm = (f: AvailabilityFacts) => f.status !== 'H' && f.status !== 'F';

/** Why each item is out: true while it is excluded. Items not listed (80CCH) are always in. */
const EXCLUDED: Partial<Record<DeductionSection, (f: AvailabilityFacts) => boolean>> = {
  '80C': (f) => f.status === 'F' || f.newRegime,
  '80CCC': (f) => !notHufOrFirm(f) || f.newRegime,
  '80CCD1': (f) => !notHufOrFirm(f) || f.newRegime,
  '80CCD1B': (f) => !notHufOrFirm(f) || f.newRegime,
  '80CCD2': (f) => !notHufOrFirm(f) || NO_EMPLOYER_PENSION.includes(f.employment),
  '80D': (f) => f.status === 'F' || f.newRegime,
  '80DD': (f) => f.status === 'F' || f.newRegime,
  '80DDB': (f) => f.status === 'F' || f.newRegime,
  '80E': (f) => !notHufOrFirm(f) || f.newRegime,
  '80EE': (f) => !notHufOrFirm(f) || f.newRegime,
  '80EEA': (f) => !notHufOrFirm(f) || f.newRegime,
  '80EEB': (f) => !notHufOrFirm(f) || f.newRegime,
  '80G': (f) => f.newRegime,
  '80GG': (f) => !notHufOrFirm(f) || f.newRegime,
  '80GGA': (f) => f.newRegime,
  '80GGC': (f) => f.newRegime,
  '80TTA': (f) => f.status === 'F' || (f.status === 'I' && seniorAgeClass(f.dob)) || f.newRegime,
  '80TTB': (f) => !notHufOrFirm(f) || !seniorAgeClass(f.dob) || f.newRegime,
  '80U': (f) => !notHufOrFirm(f) || f.newRegime,
};

export function itemExcluded(s: DeductionSection, f: AvailabilityFacts): boolean {
  return EXCLUDED[s]?.(f) ?? false;
}

/** 80CCH's Agniveer fund: the Central Government's employees born in the record's window. */
export function cchOpen(f: Pick<AvailabilityFacts, 'employment' | 'dob'>, record: Pick<ChapterVIAParams, 'cch'>): boolean {
  return f.employment === 'CGOV' && f.dob >= record.cch.bornFrom && f.dob <= record.cch.bornTo;
}
