// ITR-1's names over the shared test harness: a registered engine with the
// filing date set after registration, the whole pass, its computed values and
// the English text of a message key.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { englishOf, registerForm, wholePass, type Inputs } from 'orvane-shared/lib/form-kit/engine-testing';
import { formTranslations } from '../definition/translations';
import { ITR1_FORM } from '../itr1-form';
import { ITR1_FORMULAS } from './compute';
import { ROW_GROUPS } from './rows';
import { DONATION_IDS } from './deduction-rules';
import { ID } from './ids';

export type { Inputs };

export const registerITR1 = (systemDate: string, lookups?: LookupTables): FormEngine => registerForm(ITR1_FORM, { systemDate, lookups });

/** Registers, sets the inputs and computes the whole return. */
export const wholePassITR1 = (inputs: Inputs, systemDate: string, lookups?: LookupTables): FormEngine =>
  wholePass(ITR1_FORM, inputs, { systemDate, lookups });

export { pruneUnavailable } from 'orvane-shared/lib/form-kit/engine-testing';

const tree = formTranslations() as Record<string, unknown>;
/** The English text of a form message key ("" and the shared keys stay as they are). */
export const english = (key: string): string => englishOf(tree, 'itr1', key);

/** Every computed value and the working values the screens show, for comparing two ways to one return. */
export function computedValues(engine: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [id] of ITR1_FORMULAS) out[id] = engine.record.getRawDataByKey(id);
  // Outputs outside lists; those in rows come with their lists.
  for (const g of ROW_GROUPS) for (const [key] of g.outputs) out[key] = engine.record.getRawDataByKey(key);
  for (const l of [ID.properties, ID.otherSources, ID.allowances, DONATION_IDS.g80Rows, DONATION_IDS.ggaRows, DONATION_IDS.ggcRows]) {
    out[l] = structuredClone(engine.record.getRawDataByKey(l));
  }
  for (const g of ['TaxCalc', '234ACalc', '234BCalc', 'MonthWise234BCalc', '234CCalc']) out[g] = structuredClone(engine.globalVariables.get(g));
  return out;
}
