// An imported return's own Chapter VI-A claims select Schedule VI-A on the selection page,
// however the regime sets a claim aside; the allowed amounts alone are the engine's figures.
import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { registerForm } from 'orvane-shared/lib/form-kit/engine-testing';
import { fixtureExportPaths } from 'orvane-shared/lib/form-kit/fixture-export-suite';
import { selectionOverRecord } from 'orvane-shared/lib/flow/testing/record-selection';
import { ITR2_FORM } from '../../itr2-form';
import { schedulesData } from '../../pages/schedules-data';

const FULL = JSON.parse(readFileSync(fixtureExportPaths('ITR2').imported, 'utf8'));
const DEDUCTION_SCHEDULES = ['ScheduleVIA', 'Schedule80C', 'Schedule80D', 'Schedule80G', 'Schedule80GGC', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EEA', 'Schedule80EEB', 'Schedule80GGA'];

/** The full return with no deduction but `via` in Schedule VI-A, in the regime `optOut` answers. */
function returnWith(optOut: 'Y' | 'N', via: Record<string, Record<string, number>>): string {
  const doc = structuredClone(FULL);
  const form = doc.ITR.ITR2;
  for (const k of DEDUCTION_SCHEDULES) delete form[k];
  form.PartA_GEN1.FilingStatus.OptOutNewTaxRegime = optOut;
  form.ScheduleVIA = via;
  return JSON.stringify(doc);
}

describe('an imported Chapter VI-A claim selects Schedule VI-A', () => {
  it.each([
    ['80CCD(2) in the new regime', 'N', { UsrDeductUndChapVIA: { Section80CCDEmployer: 120000, TotalChapVIADeductions: 120000 } }, true],
    ['80CCD(2) in the old regime', 'Y', { UsrDeductUndChapVIA: { Section80CCDEmployer: 120000, TotalChapVIADeductions: 120000 } }, true],
    ['80CCD(1) in the old regime', 'Y', { UsrDeductUndChapVIA: { Section80CCDEmployeeOrSE: 50000, TotalChapVIADeductions: 50000 } }, true],
    ['only allowed amounts and totals', 'N', { UsrDeductUndChapVIA: { TotalChapVIADeductions: 120000 }, DeductUndChapVIA: { Section80CCDEmployer: 120000, TotalChapVIADeductions: 120000 } }, false],
  ] as const)('%s', (_what, optOut, via, selected) => {
    const engine = registerForm(ITR2_FORM, { systemDate: '2026-07-15', returnText: returnWith(optOut, via) });
    expect(engine.record.getRawDataByKey('PartA_GEN1.FilingStatus.OptOutNewTaxRegime')).toBe(optOut);
    expect(selectionOverRecord(schedulesData, engine).selected('ScheduleVIA')).toBe(selected);
  });
});
