// ITR-2's names over the shared test harness: a registered engine with the
// system date set after registration, the whole and the typed pass, and the
// English text of a message key.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, englishOf, pruneUnavailable as pruneShown, registerForm, ruleOf, typedPass, wholePass, type Inputs } from 'orvane-shared/lib/form-kit/engine-testing';
import { formTranslations } from '../definition/translations';
import { ITR2_FORM } from '../itr2-form';

export type { Inputs };
export { elem, ruleOf };

export const registerITR2 = (systemDate: string, lookups?: LookupTables): FormEngine => registerForm(ITR2_FORM, { systemDate, lookups });

/** Registers, sets the inputs and computes the whole return. */
export const wholePassITR2 = (inputs: Inputs, systemDate = '2026-07-15', lookups?: LookupTables): FormEngine =>
  wholePass(ITR2_FORM, inputs, { systemDate, lookups });

/** Pruning as a page step does it, until nothing more is hidden. */
export const pruneUnavailable = (engine: FormEngine) => pruneShown(engine, 3);

const tree = formTranslations() as Record<string, unknown>;
/** The English text of a form message key ("" and the shared keys stay as they are). */
export const english = (key: string): string => englishOf(tree, 'itr2', key);

/** The change check's error and warning texts of a value. */
export function onChange(engine: FormEngine, id: string, value: unknown): [string, string] {
  const [e, w] = ruleOf(engine, id).changeValidation(elem(id, value));
  return [english(e), english(w)];
}

/** The save check's text of the stored value (or `value`). */
export function onSave(engine: FormEngine, id: string, value?: unknown): string {
  const v = value === undefined ? engine.record.getJsonDataByKey(id) : value;
  return english(ruleOf(engine, id).saveValidation(elem(id, v)));
}

/** Registers and computes an empty return, then types the inputs one by one (row and record cells one at a time). */
export const typedPassITR2 = (inputs: Inputs, systemDate = '2026-07-15'): FormEngine => typedPass(ITR2_FORM, inputs, { systemDate });

/**
 * Part B-TTI without the two answers that follow the residence (the foreign-assets question and whether there is
 * an account in India): a live pass answers them for the empty residence before the residence is typed.
 */
export function partBTTIComputed(engine: FormEngine): Record<string, unknown> {
  const part = structuredClone(engine.record.getJsonDataByKey('PartB_TTI') ?? {}) as Record<string, unknown>;
  delete part['AssetOutIndiaFlag'];
  const refund = part['Refund'] as Record<string, Record<string, unknown>> | undefined;
  const accounts = refund?.['BankAccountDtls'];
  if (refund && accounts) {
    delete accounts['BankDtlsFlag'];
    if (Object.keys(accounts).length === 0) delete refund['BankAccountDtls'];
  }
  return part;
}
