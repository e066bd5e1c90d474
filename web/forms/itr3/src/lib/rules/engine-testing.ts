// ITR-3's names over the shared test harness: a registered engine with the
// date of filing set after registration, the whole and the typed pass, and
// the text of a field's message key.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, messageTextOf, registerForm, ruleOf, typedPass, typeInputs, wholePass, type Inputs } from 'orvane-shared/lib/form-kit/engine-testing';
import { staticMapITR3 } from '../definition/itr3-definition';
import { ITR3_FORM } from '../itr3-form';

export { elem, ruleOf, typeInputs };

const options = (systemDate?: string, lookups?: LookupTables) => ({ systemDate, lookups, iteration: 1 });

export const registerITR3 = (systemDate?: string, lookups?: LookupTables): FormEngine => registerForm(ITR3_FORM, options(systemDate, lookups));

/** Registers, stores the inputs and computes the whole return. */
export const wholePassITR3 = (inputs: Inputs, systemDate?: string, lookups?: LookupTables): FormEngine =>
  wholePass(ITR3_FORM, inputs, options(systemDate, lookups));

/** Registers and computes an empty return, then types the inputs one by one (row and record cells one at a time). */
export const typedPassITR3 = (inputs: Inputs, systemDate?: string, lookups?: LookupTables): FormEngine =>
  typedPass(ITR3_FORM, inputs, options(systemDate, lookups));

/** The text of a field's message key ("" stays ""), from the field table. */
export const messageText = (key: string): string => messageTextOf(staticMapITR3, key);
