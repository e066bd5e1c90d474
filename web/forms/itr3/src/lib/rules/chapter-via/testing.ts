// Helpers of the Chapter VI-A specs: the totals of schedules other issues build (GTI, the
// feeder schedules, BFLA, BP, OS) stood in by field records that recompute what reads them,
// or, where built, set directly with their formulas stood down.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { invertReads } from 'orvane-shared/lib/form-kit/field-records';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { registerITR3, typeInputs } from '../engine-testing';
import { SCHEDULE_SOURCES } from './computations';
import { claimedOf, DDB, INCOME } from './ids';

const TEXT_SOURCES = new Set<string>([SCHEDULE_SOURCES.ddNature]);
const STAND_INS = [...Object.values(INCOME), ...Object.values(SCHEDULE_SOURCES)];

/** `live`: built fields whose own formulas the caller tries, not stood down. */
export function standIns(engine: FormEngine, live: (id: string) => boolean = () => false): FormEngine {
  const formula = invertReads(allReads('ITR3'), 'formula');
  const checks = invertReads(allReads('ITR3'), 'checks');
  const amount = engine.fields.get(claimedOf('80IAB'))!;
  const text = engine.fields.get(DDB.type)!;
  for (const id of STAND_INS) {
    // Built already: set directly, its formula stood down.
    if (engine.fields.has(id)) {
      if (live(id)) continue;
      const rule = engine.rules.get(id);
      if (rule) engine.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    const like = TEXT_SOURCES.has(id) ? { ...text, Enum: new Map() } : { ...amount, Min: -99999999999999 };
    engine.fields.set(id, { ...like, AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: checks.get(id) ?? [] });
  }
  return engine;
}

export const num = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);

/** Stores the inputs and computes the whole return. */
export function wholeVIA(inputs: Record<string, unknown>, live?: (id: string) => boolean): FormEngine {
  const engine = standIns(registerITR3(), live);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

/** Computes an empty return, then types the inputs one by one. */
export function typedVIA(inputs: Record<string, unknown>, live?: (id: string) => boolean): FormEngine {
  const engine = standIns(registerITR3(), live);
  engine.triggerAllFormulae();
  return typeInputs(engine, inputs);
}
