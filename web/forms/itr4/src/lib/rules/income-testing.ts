// The income specs' whole pass: a registered engine with a status, no Form
// 10-IEA filed earlier (this year's answer decides the regime), the inputs,
// and every formula run.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { FieldElement } from '../engine-api';
import { registerITR4 } from './engine-testing';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { pruneUnavailable } from 'orvane-shared/lib/form-kit/engine-testing';
import { REGIME_FIELDS } from './regime';
import { ID } from './personal-information.ids';
import { staticMapITR4 } from '../definition/itr4-definition';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';

export type Inputs = Record<string, unknown>;
export const OLD = { [REGIME_FIELDS.currentOld]: 'Y' };
export const NEW = { [REGIME_FIELDS.currentOld]: 'N' };

export function incomePass(inputs: Inputs, status = 'I', lookups?: LookupTables): FormEngine {
  const e = registerITR4('2026-07-15', lookups);
  e.record.setJsonDataByKey(ID.status, status);
  e.record.setJsonDataByKey(REGIME_FIELDS.earlierOld, 'N');
  for (const [id, v] of Object.entries(inputs)) if (v !== undefined) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return e;
}

export const el = (id: string, value: unknown): FieldElement => ({ id, name: id, value: String(value ?? '') });
export const at = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

/** The record as the pages leave it: values of fields hidden by the last change are gone, as a whole pass removes them. */
export function shown(e: FormEngine) {
  pruneUnavailable(e, 3);
  return e.snapshot();
}

/** For each input, the record after entering it last (one change) beside the whole pass's record. */
export function enteredLast(run: (inputs: Inputs) => FormEngine, inputs: Inputs): Array<[string, unknown, unknown]> {
  const whole = shown(run(inputs));
  return Object.entries(inputs).map(([id, value]) => {
    const rest = { ...inputs };
    delete rest[id];
    const e = run(rest);
    e.change(id, structuredClone(value));
    return [id, shown(e), whole];
  });
}

/** The field table's own text of an error key; any other key stays as it is. */
export function tableText(key: string): string {
  const m = /^(?:itr4\.)?form\.errors\.(.+)\.(basic|validation)\.(\d+)$/.exec(key);
  if (!m) return key;
  const meta = [...staticMapITR4.entries()].find(([id]) => messageFieldKey(id) === m[1])?.[1];
  const list = m[2] === 'basic' ? meta?.ErrorMessages.basic : meta?.ErrorMessages.validation;
  return list?.[Number(m[3])] ?? key;
}
