// Test helper: an emptied ITR-3 record filled from a pre-fill document on a given system date.
import { engineTarget } from 'orvane-shared/lib/form-kit/prefill-kit';
import { registerITR3 } from '../rules/engine-testing';
import { importPrefillITR3 } from './prefill-itr3';

export function prefilled(doc: Record<string, unknown>, systemDate = '2026-07-15') {
  const e = registerITR3(systemDate);
  e.newReturn();
  e.globalVariables.set('systemDate', systemDate);
  e.prefillJSON = doc as never;
  const result = importPrefillITR3(engineTarget(e));
  return { e, get: (id: string) => e.record.getJsonDataByKey(id), result, skipped: result.skipped };
}
