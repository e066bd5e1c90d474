// A registered ITR-2 engine for the rule tests, with the system date set
// after registration (registration replaces the working values), and the
// English text of a message key.
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import type { FieldElement, FieldRuleRecord } from '../../../../../shared/src/lib/engine/types';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { pruneUnavailable as pruneShown } from '../../../../../shared/src/lib/form-kit/engine-testing';
import { jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { formTranslations } from '../definition/translations';
import { buildChangeMapITR2, buildPartRuleMaps } from './change-map-itr2';

export type Inputs = Record<string, unknown>;

export function registerITR2(systemDate: string, lookups?: LookupTables): FormEngine {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date(`${systemDate}T10:00:00`),
  );
  const rules = buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(engine, staticMapITR2, lookups)));
  engine.register({ formId: 'ITR2', model: 'schema', tree: jTreeITR2, fields: staticMapITR2, rules } as never);
  engine.globalVariables.set('systemDate', systemDate);
  return engine;
}

/** Registers, sets the inputs and computes the whole return. */
export function wholePassITR2(inputs: Inputs, systemDate = '2026-07-15', lookups?: LookupTables): FormEngine {
  const engine = registerITR2(systemDate, lookups);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

/** Pruning as a page step does it, until nothing more is hidden. */
export const pruneUnavailable = (engine: FormEngine) => pruneShown(engine, 3);

export const ruleOf = (engine: FormEngine, id: string): FieldRuleRecord => {
  const r = engine.rules.get(getMapKey(id));
  if (!r) throw new Error(`no rule for ${id}`);
  return r;
};
export const elem = (id: string, value: unknown = ''): FieldElement => ({ id, name: id, value: String(value) });

const tree = formTranslations() as Record<string, unknown>;
/** The English text of a form message key ("" and the shared keys stay as they are). */
export function english(key: string): string {
  if (key === '' || !key.startsWith('form.')) return key;
  let v: unknown = (tree['itr2'] as Record<string, unknown>)['form'];
  for (const p of key.split('.').slice(1)) v = (v as Record<string, unknown> | undefined)?.[p];
  if (typeof v !== 'string') throw new Error(`no English text for ${key}`);
  return v;
}

/** The change check's error and warning texts of a value. */
export function onChange(engine: FormEngine, id: string, value: unknown): [string, string] {
  const [e, w] = ruleOf(engine, id).changeValidation(elem(id, value));
  return [english(e), english(w)];
}

/** The save check's text of the stored value (or `value`). */
export function onSave(engine: FormEngine, id: string, value?: unknown): string {
  const v = value === undefined ? engine.record.getJsonDataByKey(id) : value;
  return english(ruleOf(engine, id).saveValidation(elem(id, v)));
}

/** Registers and computes an empty return, then types the inputs one by one (row and record cells one at a time). */
export function livePassITR2(inputs: Inputs, systemDate = '2026-07-15'): FormEngine {
  const engine = registerITR2(systemDate);
  engine.triggerAllFormulae();
  const type = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((row, i) => type(`${id}.${i}`, row));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) type(`${id}.${k}`, x);
    else engine.change(id, v);
  };
  for (const [id, v] of Object.entries(inputs)) type(id, v);
  return engine;
}

/**
 * Part B-TTI without the two answers that follow the residence (the foreign-assets question and whether there is
 * an account in India): a live pass answers them for the empty residence before the residence is typed.
 */
export function partBTTIComputed(engine: FormEngine): Record<string, unknown> {
  const part = structuredClone(engine.record.getJsonDataByKey('PartB_TTI') ?? {}) as Record<string, unknown>;
  delete part['AssetOutIndiaFlag'];
  const refund = part['Refund'] as Record<string, Record<string, unknown>> | undefined;
  const accounts = refund?.['BankAccountDtls'];
  if (refund && accounts) {
    delete accounts['BankDtlsFlag'];
    if (Object.keys(accounts).length === 0) delete refund['BankAccountDtls'];
  }
  return part;
}
