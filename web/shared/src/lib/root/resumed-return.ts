// The last resumed return of a form as its registration left it. Every "Edit"
// of a draft is a hand-over that registers the form again; when the draft, its
// kept values, the day and the rules are the ones of the last entry, importing
// and computing it would give the same record and working values, so the entry
// takes them back from here instead. Only a state that comes back exactly is
// kept: the record as JSON text when it is plain JSON throughout, the working
// values as a structured copy.
import type { FormEngine } from '../engine/engine';
import type { JsonObject } from '../engine/record';
import type { FieldTable, RuleMap } from '../engine/types';

/** What an entry's import and computation depend on. */
export interface ResumeInputs {
  /** The stored return's text. */
  text: string;
  /** The working values the draft kept aside, as JSON text ("" when none). */
  kept: string;
  /** The filing date the working values hold after registration. */
  day: unknown;
  /** The engine's settings (year, routing year, digest) as JSON text. */
  settings: string;
  rules: RuleMap;
  fields: FieldTable;
}

interface Kept {
  inputs: ResumeInputs;
  record: string;
  globals: Map<string, unknown>;
  notAvailable: string[];
}

const same = (a: ResumeInputs, b: ResumeInputs) =>
  a.text === b.text && a.kept === b.kept && a.day === b.day && a.settings === b.settings && a.rules === b.rules && a.fields === b.fields;

/** Whether JSON text gives `v` back unchanged: finite numbers (no -0), texts, booleans, null, plain lists and objects without holes or undefined. */
export function isPlainJson(v: unknown): boolean {
  if (v === null || typeof v === 'string' || typeof v === 'boolean') return true;
  if (typeof v === 'number') return Number.isFinite(v) && !Object.is(v, -0);
  if (typeof v !== 'object') return false;
  if (Array.isArray(v)) {
    for (let i = 0; i < v.length; i++) if (!(i in v) || !isPlainJson(v[i])) return false;
    return true;
  }
  if (Object.getPrototypeOf(v) !== Object.prototype) return false;
  for (const k in v) if (!isPlainJson((v as JsonObject)[k])) return false;
  return true;
}

export class ResumedReturn {
  private last?: Kept;

  /** Keeps the engine's state after the entry of `inputs` (the return imported and computed). */
  keep(inputs: ResumeInputs, engine: FormEngine): void {
    this.last = undefined;
    const json = engine.record.held;
    if (!isPlainJson(json)) return;
    let globals: Map<string, unknown>;
    try {
      globals = structuredClone(engine.globalVariables);
    } catch {
      return; // a working value that cannot be copied: the next entry computes afresh
    }
    this.last = { inputs, record: JSON.stringify(json), globals, notAvailable: [...engine.NAEList] };
  }

  /** Puts the kept state into the engine when the entry is the kept one's; false when it must import and compute. */
  restore(inputs: ResumeInputs, engine: FormEngine): boolean {
    const k = this.last;
    if (!k || !same(k.inputs, inputs)) return false;
    engine.newReturn();
    engine.record.internalJson = JSON.parse(k.record) as JsonObject;
    const globals = engine.globalVariables;
    globals.clear();
    for (const [key, v] of structuredClone(k.globals)) globals.set(key, v);
    for (const key of k.notAvailable) engine.NAEList.add(key);
    return true;
  }

  /** Forgets the kept state. */
  clear(): void {
    this.last = undefined;
  }
}
