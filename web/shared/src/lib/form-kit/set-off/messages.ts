// Raising a message of Schedules CYLA, BFLA and CFL by its number from 0, in
// the order of the field's message list.
import type { FieldElement, RuleVerdict } from '../../engine/types';
import { err, getError, type RuleOverrides } from '../rule-kit';

/** Message n (from 0) of a field, as a change check's verdict. */
export const fail = (id: string, n: number): RuleVerdict => err(id, n + 1);
/** Message n (from 0) of a field, as a save check's text. */
export const failOnSave = (id: string, n: number): string => getError(id, n + 1);

/** A change check that also runs on save: `test` gives the message number, or undefined when the value holds. */
export const onChangeAndSave = (test: (e: FieldElement) => number | undefined): RuleOverrides => ({
  checks: (e) => {
    const n = test(e);
    return n === undefined ? undefined : fail(e.name, n);
  },
  saveValidation: (e) => {
    const n = test(e);
    return n === undefined ? '' : failOnSave(e.name, n);
  },
});
