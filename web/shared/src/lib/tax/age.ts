import { isValidIsoDate } from './dates';
import { AY_2026_27, AssessmentYearDates } from './year';

export type AgeClass = 'below60' | 'senior' | 'superSenior';

/**
 * Age class on the last day of the previous year. A missing or unreadable
 * date of birth falls into the last class until it is entered.
 */
export function ageClassOf(dob: string | null | undefined, year: AssessmentYearDates = AY_2026_27): AgeClass {
  const d = String(dob ?? '').trim();
  if (!isValidIsoDate(d)) return 'superSenior';
  if (d > year.seniorBornBy) return 'below60';
  if (d > year.superSeniorBornBy) return 'senior';
  return 'superSenior';
}

export type Regime = 'new' | 'old';

