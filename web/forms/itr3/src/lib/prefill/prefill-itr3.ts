// Copies a pre-fill document into an emptied ITR-3 record. Pure: it works on
// a target that reads the document and writes the record, so it runs alone in
// tests and inside the page's registration alike. The plain copies are data
// (`PREFILL_LINES_ITR3`); the rules beyond a copy (rows picked by code, codes
// translated, fallbacks and defaults) follow them, in their own files.
import { runPrefillPass, type CopyLine, type PrefillRule, type PrefillTarget } from 'orvane-shared/lib/form-kit/prefill-kit';
import type { PrefillResult } from 'orvane-shared/lib/root/form-registration';
import { ACCOUNTS_LINES } from './prefill-lines-accounts';
import { ASSET_LINES } from './prefill-lines-assets';
import { BUSINESS_LINES } from './prefill-lines-business';
import { DEDUCTION_LINES } from './prefill-lines-deductions';
import { FOREIGN_ASSET_LINES } from './prefill-lines-foreign-assets';
import { INCOME_SCHEDULE_LINES } from './prefill-lines-income-schedules';
import { OTHER_SOURCES_LINES } from './prefill-lines-other-sources';
import { PART_A_LINES } from './prefill-lines-part-a';
import { SALARY_HP_LINES } from './prefill-lines-salary-hp';
import { TAXES_PAID_LINES } from './prefill-lines-taxes-paid';
import { BUSINESS_RULES, SPECIAL_RATE_RULE } from './prefill-rules-business';
import { DEDUCTION_RULES } from './prefill-rules-deductions';
import { FILING_RULES } from './prefill-rules-filing';
import { INCOME_RULES } from './prefill-rules-income';
import { TAX_RULES } from './prefill-rules-taxes';

export { tdsSectionITR3 } from './prefill-rules-taxes';

/** The plain copies, in the order of the pass: schedule by schedule in form order. */
export const PREFILL_LINES_ITR3: readonly CopyLine[] = [
  ...PART_A_LINES,
  ...ACCOUNTS_LINES,
  ...SALARY_HP_LINES,
  ...BUSINESS_LINES,
  ...OTHER_SOURCES_LINES,
  ...DEDUCTION_LINES,
  ...INCOME_SCHEDULE_LINES,
  ...FOREIGN_ASSET_LINES,
  ...ASSET_LINES,
  ...TAXES_PAID_LINES,
];

/**
 * The rules beyond a copy, in the order of the pass: each runs after the
 * copies and so has the last word on the fields it writes.
 */
export const PREFILL_RULES_ITR3: readonly PrefillRule[] = [SPECIAL_RATE_RULE, ...DEDUCTION_RULES, ...TAX_RULES, ...BUSINESS_RULES, ...FILING_RULES, ...INCOME_RULES];

/**
 * Maps the pre-fill document into an emptied record. A part of the document
 * that cannot be used is left out and named in `skipped`; one rule group
 * failing does not stop the others.
 */
export function importPrefillITR3(t: PrefillTarget): PrefillResult {
  return runPrefillPass(t, [{ name: 'copies', lines: PREFILL_LINES_ITR3 }, ...PREFILL_RULES_ITR3]);
}

export const PrefillITR3 = {
  importPrefillITR3: importPrefillITR3,
};
