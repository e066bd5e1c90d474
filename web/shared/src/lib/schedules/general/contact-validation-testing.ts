// The cases each form runs through its own engine for the taxpayer's contact
// cells, wherever the form types them: a mobile number of nine digits and a
// malformed e-mail are listed by the whole-return validation; sound ones are not.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';

export interface ContactForm {
  name: string;
  ids: { mobile: string; countryCode: string; email: string };
  /** What else makes the taxpayer's number an Indian one in the form (an Indian address). */
  indian?: Record<string, unknown>;
  /** Registers, stores the inputs and computes the whole return. */
  computed(inputs: Record<string, unknown>): FormEngine;
}

export function contactValidationSpecs(f: ContactForm): void {
  describe(`${f.name} the taxpayer's contact cells in the whole-return validation`, () => {
    it.each([
      ['a nine-digit mobile number and an e-mail without a domain', 987654321, 'asha@', true],
      ['a ten-digit mobile number and a whole e-mail', 9876543210, 'asha@example.com', false],
    ])('%s: listed %s', (_, mobile, email, listed) => {
      const e = f.computed({ ...f.indian, [f.ids.countryCode]: 91, [f.ids.mobile]: mobile, [f.ids.email]: email });
      e.modifyInternalJSON();
      const ids = new Set(e.validateJSON().map((x) => x.id));
      expect([ids.has(f.ids.mobile), ids.has(f.ids.email)]).toEqual([listed, listed]);
    });
  });
}
