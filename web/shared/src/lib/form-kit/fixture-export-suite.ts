// The export bytes of a form's full sample return, kept as committed files:
// the sample imported and exported at once, and imported, computed by the
// whole pass and exported. A change that moves one byte of either fails here.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { registerForm, type HarnessOptions } from './engine-testing';
import type { FormRecord } from './form-record';

/** Where a form's expected exports of its full sample are kept (from web/). */
export function fixtureExportPaths(formId: string): { sample: string; imported: string; computed: string } {
  const key = formId.toLowerCase();
  const dir = `forms/${key}/src/lib/definition/fixture-exports`;
  return {
    sample: `../preview/tests/fixtures/${key}-full.json`,
    imported: `${dir}/${key}-full.imported.json`,
    computed: `${dir}/${key}-full.computed.json`,
  };
}

/** The export of the form's full sample as imported, and after the whole pass. */
export function fixtureExports(form: FormRecord, o: HarnessOptions = {}): { imported: string; computed: string } {
  const sample = readFileSync(fixtureExportPaths(form.formId).sample, 'utf8');
  const imported = registerForm(form, { ...o, returnText: sample }).exportReturn();
  const engine = registerForm(form, { ...o, returnText: sample });
  engine.triggerAllFormulae();
  return { imported, computed: engine.exportReturn() };
}

export function fixtureExportSuite(form: FormRecord, o: HarnessOptions = {}): void {
  describe(`${form.formId} full sample export`, () => {
    const paths = fixtureExportPaths(form.formId);
    const got = fixtureExports(form, o);
    it('as imported is byte for byte the kept export', () => {
      expect(got.imported).toBe(readFileSync(paths.imported, 'utf8'));
    });
    it('after the whole pass is byte for byte the kept export', () => {
      expect(got.computed).toBe(readFileSync(paths.computed, 'utf8'));
    });
  });
}
