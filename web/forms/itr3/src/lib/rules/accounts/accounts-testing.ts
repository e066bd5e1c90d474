// What the accounts specs share: a return computed whole and the same inputs
// typed one by one, their figures below one key, and message texts of checks.
import { expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf, typedPassITR3 } from '../engine-testing';

export const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '09': [110001] }, multi: [] }, countries: {}, trDTAA: [], ifsc: {} });

type Inputs = Record<string, unknown>;

/** Every leaf below `key`, as "a.b.0.c" ids. */
function leaves(v: unknown, at: string, out: Set<string>): Set<string> {
  if (Array.isArray(v)) v.forEach((x, i) => leaves(x, `${at}.${i}`, out));
  else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) leaves(x, `${at}.${k}`, out);
  else out.add(at);
  return out;
}

/** The values below `key` of both engines, an absent amount read as 0 (as the screens show it). */
export function bothFigures(a: FormEngine, b: FormEngine, key: string): [Record<string, unknown>, Record<string, unknown>] {
  const ids = new Set<string>();
  for (const e of [a, b]) leaves(e.record.getRawDataByKey(key), key, ids);
  const read = (e: FormEngine) => Object.fromEntries([...ids].sort().map((id) => [id, e.record.getJsonDataByKey(id)]));
  return [read(a), read(b)];
}

/** The return computed whole, and typed one input at a time (each cell of a row on its own). */
export const whole = (inputs: Inputs) => wholePassITR3(inputs, undefined, LOOKUPS);
export const typed = (inputs: Inputs) => typedPassITR3(inputs, undefined, LOOKUPS);

/** The inputs entered as a person would: one at a time, and only where the field is editable then. */
export function typedAsUser(inputs: Inputs): FormEngine {
  const engine = registerITR3(undefined, LOOKUPS);
  engine.triggerAllFormulae();
  const enter = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((row, i) => enter(`${id}.${i}`, row));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) enter(`${id}.${k}`, x);
    else if (ruleOf(engine, id).isEditable(elem(id, v))) engine.change(id, v);
  };
  for (const [id, v] of Object.entries(inputs)) enter(id, v);
  return engine;
}

/** The text a field's change check gives to `value` ('' when it passes). */
export const changeText = (engine: FormEngine, id: string, value: unknown): string =>
  messageText(ruleOf(engine, id).changeValidation(elem(id, value))[0]);
/** The text of the warning a change check gives. */
export const warningText = (engine: FormEngine, id: string, value: unknown): string =>
  messageText(ruleOf(engine, id).changeValidation(elem(id, value))[1]);
/** The text of a field's save check on its stored value. */
export const saveText = (engine: FormEngine, id: string, value: unknown = engine.record.getJsonDataByKey(id)): string =>
  messageText(ruleOf(engine, id).saveValidation(elem(id, value)));
export const mandatory = (engine: FormEngine, id: string) => ruleOf(engine, id).isMandatory(elem(id, engine.record.getJsonDataByKey(id)));
export const editable = (engine: FormEngine, id: string) => ruleOf(engine, id).isEditable(elem(id));
export const available = (engine: FormEngine, id: string) => ruleOf(engine, id).isAvailable(elem(id));
export const read = (engine: FormEngine, id: string) => engine.record.getJsonDataByKey(id);

/**
 * A table of cases: each whole return gives its figures, and the same inputs entered one at a time
 * leave every P&L value as the whole recomputation does.
 */
export function caseTable(cases: Array<[string, Inputs, Record<string, unknown>]>, enter: (inputs: Inputs) => FormEngine): void {
  it.each(cases)('%s', (_, inputs, want) => {
    const e = whole(inputs);
    expect(Object.fromEntries(Object.keys(want).map((id) => [id, read(e, id)]))).toEqual(want);
  });
  it.each(cases)('%s: entered one input at a time gives what the whole recomputation gives', (_, inputs) => {
    const [live, all] = bothFigures(enter(inputs), whole(inputs), 'PARTA_PL');
    expect(live).toEqual(all);
  });
}
