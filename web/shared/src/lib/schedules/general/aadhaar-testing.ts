// The cases each form runs through its own engine for the Aadhaar numbers it
// holds: one whose check digit does not fit is refused as typed in every field
// that holds an Aadhaar number, the taxpayer's or another person's, and listed
// by the whole-return validation; a valid one passes.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { patternKey } from '../../engine/messages';
import { getMapKey } from '../../engine/paths';
import { elem, ruleOf } from '../../form-kit/engine-testing';
import { holdsAadhaar } from './aadhaar';

export interface AadhaarForm {
  name: string;
  /** The taxpayer's Aadhaar field. */
  id: string;
  /** Registers, stores the inputs and computes the whole return. */
  computed(inputs: Record<string, unknown>): FormEngine;
  /** Other persons' Aadhaar fields (ids with their row indices), each with a return that holds the number there. */
  others?: ReadonlyArray<readonly [string, (aadhaar: string) => Record<string, unknown>]>;
}

const CASES = [['123456789012', true], ['123456789014', false]] as const;
// Numbers every Aadhaar field's pattern takes (some ask for a first digit of 2 to 9): one whose check digit fails, one whose fits.
const ANY_FIELD = [['234567890123', true], ['234567890124', false]] as const;

export function aadhaarSpecs(f: AadhaarForm): void {
  describe(`${f.name} the Aadhaar numbers`, () => {
    it.each(CASES)("the taxpayer's %s refused: %s", (v, refused) => {
      const e = f.computed({ [f.id]: v });
      expect(ruleOf(e, f.id).changeValidation(elem(f.id, v))[0]).toBe(refused ? patternKey(f.id, e.fields.get(f.id)) : '');
      e.modifyInternalJSON();
      expect(e.validateJSON().some((x) => x.id === f.id)).toBe(refused);
    });

    it.each(ANY_FIELD)('%s typed into every field that holds an Aadhaar number is refused: %s', (v, refused) => {
      const e = f.computed({});
      const ids = [...e.fields.keys()].filter((k) => holdsAadhaar(k) && e.fields.get(k)!.DataType === 'string');
      expect(ids.length, 'fields that hold an Aadhaar number').toBeGreaterThan(1);
      const wrong = ids.filter((id) => (ruleOf(e, id).changeValidation(elem(id, v))[0] !== '') !== refused);
      expect(wrong).toEqual([]);
    });

    if (f.others?.length) {
      it.each(f.others.flatMap(([id, inputs]) => ANY_FIELD.map(([v, refused]) => [id, inputs, v, refused] as const)))(
        "another person's %s holding %s is listed by the validation: %s",
        (id, inputs, v, refused) => {
          const e = f.computed(inputs(v));
          expect(e.record.getRawDataByKey(id), 'the number is held').toBe(v);
          e.modifyInternalJSON();
          const found = e.validateJSON().filter((x) => x.id === id);
          expect(found.length > 0, getMapKey(id)).toBe(refused);
        },
      );
    }
  });
}
