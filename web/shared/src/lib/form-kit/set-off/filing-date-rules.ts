// The date of filing of an earlier year's row of Schedule CFL: required once
// the row holds a loss; a date before the year's first day is refused with
// message 1, one after today (where the form gives today) with message 2.
import type { FieldElement, RuleVerdict } from '../../engine/types';
import { filingDateFault } from '../../schedules/losses/carry-forward';
import { err, str, type RuleOverrides } from '../rule-kit';

export interface FilingDateYear {
  /** The first day a return for the year could be filed ("YYYY-MM-DD"). */
  earliest: string;
  /** The row's loss cells. */
  cells: readonly string[];
}

export interface FilingDateOptions {
  n: (id: string) => number;
  /** Today's date; without it no date is too late. */
  today?: () => string;
  /** Whether the save runs the change check again. */
  onSave?: boolean;
}

export function filingDateRules(year: FilingDateYear, o: FilingDateOptions): RuleOverrides {
  const check = (e: FieldElement): RuleVerdict | undefined => {
    const fault = filingDateFault(str(e.value), year.earliest, o.today?.() ?? '');
    return fault === 'beforeYear' ? err(e.name, 1) : fault === 'afterToday' ? err(e.name, 2) : undefined;
  };
  const rules: RuleOverrides = { isMandatory: () => year.cells.some((c) => o.n(c) > 0), checks: check };
  if (o.onSave) rules.saveValidation = (e) => check(e)?.[0] ?? '';
  return rules;
}
