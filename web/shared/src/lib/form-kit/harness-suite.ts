// The shared harness's two checks as every form's suite runs them, over the
// form's full sample return: typed in one input at a time it computes what
// the whole pass computes, and each formula's recorded reads are among those
// its rules declare. The gaps the checks found when first run are listed in
// the form's harness-known-gaps.json, for the owners of those rules to close
// (a closed gap needs no edit there); a new gap fails.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { computedFields, inputsOfReturn, liveWholeDifferences, undeclaredReads, type HarnessOptions } from './engine-testing';
import type { FormRecord } from './form-record';

export function harnessSuite(form: FormRecord, o: HarnessOptions = {}): void {
  const key = form.formId.toLowerCase();
  const full = readFileSync(`../preview/tests/fixtures/${key}-full.json`, 'utf8');
  const known: { liveDiffers: string[]; undeclaredReads: string[] } = JSON.parse(
    readFileSync(`forms/${key}/src/lib/rules/harness-known-gaps.json`, 'utf8'),
  );
  describe(`${form.formId} through the shared harness`, () => {
    it('the full sample return typed in one input at a time equals the whole pass', () => {
      const differ = liveWholeDifferences(form, inputsOfReturn(form, full, o), computedFields, o);
      expect(differ.filter((d) => !known.liveDiffers.includes(d.split(': ')[0]))).toEqual([]);
    }, 240_000);

    it('the full sample return: every read lists the formula that made it', () => {
      const missing = undeclaredReads(form, {}, { ...o, returnText: full });
      expect(missing.filter((m) => !known.undeclaredReads.includes(m))).toEqual([]);
    });
  });
}
