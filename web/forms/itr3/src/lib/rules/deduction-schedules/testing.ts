// Helpers of the deduction schedules' specs: gross total income set directly (its formula
// stood down, or a field record standing in where Part B-TI is not built); a whole pass
// and the same inputs typed one by one.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { invertReads } from 'orvane-shared/lib/form-kit/field-records';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { elem, messageText, registerITR3, ruleOf, typeInputs } from '../engine-testing';
import { GEN } from './ids';

const STAND_INS = [GEN.gti, 'PartB_TI.IncChargeTaxSplRate111A112'];

function standIns(engine: FormEngine): FormEngine {
  const formula = invertReads(allReads('ITR3'), 'formula');
  const amount = engine.fields.get('ScheduleVIA.UsrDeductUndChapVIA.Section80IAB')!;
  for (const id of STAND_INS) {
    // Built already: set directly, its formula stood down.
    if (engine.fields.has(id)) {
      const rule = engine.rules.get(id);
      if (rule) engine.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    engine.fields.set(id, { ...amount, Min: -99999999999999, AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: [] });
  }
  return engine;
}

export type Inputs = Record<string, unknown>;

/** Stores the inputs and computes the whole return. */
export function whole(inputs: Inputs, systemDate?: string): FormEngine {
  const engine = standIns(registerITR3(systemDate));
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

/** Computes an empty return, then types the inputs one by one. */
export function typed(inputs: Inputs, systemDate?: string): FormEngine {
  const engine = standIns(registerITR3(systemDate));
  engine.triggerAllFormulae();
  return typeInputs(engine, inputs);
}

export const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

const text = (key: unknown) => messageText(String(key ?? '').replace(/^.*?(form\.)/, '$1'));
/** The change check's error text of a value typed into `id`. */
export const onChange = (e: FormEngine, id: string, value: unknown) => text(ruleOf(e, id).changeValidation(elem(id, value))[0]);
/** The save check's text of the stored value (or `value`). */
export const onSave = (e: FormEngine, id: string, value?: unknown) => text(ruleOf(e, id).saveValidation(elem(id, value ?? read(e, id) ?? '')));
export const editable = (e: FormEngine, id: string) => !!ruleOf(e, id).isEditable(elem(id, read(e, id) ?? ''));
export const available = (e: FormEngine, id: string) => !!ruleOf(e, id).isAvailable(elem(id, read(e, id) ?? ''));
export const mandatory = (e: FormEngine, id: string) => !!ruleOf(e, id).isMandatory(elem(id, read(e, id) ?? ''));
