// The cases each form runs through its own engine for the taxpayer's Aadhaar
// number: one whose check digit does not fit is refused as typed and listed by
// the whole-return validation; a valid one passes.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { patternKey } from '../../engine/messages';
import { elem, ruleOf } from '../../form-kit/engine-testing';

export interface AadhaarForm {
  name: string;
  /** The taxpayer's Aadhaar field. */
  id: string;
  /** Registers, stores the inputs and computes the whole return. */
  computed(inputs: Record<string, unknown>): FormEngine;
}

export function aadhaarSpecs(f: AadhaarForm): void {
  describe(`${f.name} the taxpayer's Aadhaar number`, () => {
    it.each([['123456789012', true], ['123456789014', false]])('%s refused: %s', (v, refused) => {
      const e = f.computed({ [f.id]: v });
      expect(ruleOf(e, f.id).changeValidation(elem(f.id, v))[0]).toBe(refused ? patternKey(f.id, e.fields.get(f.id)) : '');
      e.modifyInternalJSON();
      expect(e.validateJSON().some((x) => x.id === f.id)).toBe(refused);
    });
  });
}
