// For the surcharge, interest and fee tests: an ITR-3 engine in which the
// lines other schedules compute (total income, the tax lines before the
// surcharge, taxes paid, Schedule SI) hold the values a test gives them, so
// each case states its inputs as the tax lines read them.
import { expect } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { registerITR3, typeInputs } from './engine-testing';
import { withFields } from './stand-in-fields';
import { INCOME, PAID_TAX, SI, TAX } from './tax-line-ids';

export type Inputs = Record<string, unknown>;

/** Lines computed elsewhere that the cases give directly. */
export const HELD_LINES: readonly string[] = [
  ...Object.values(INCOME), ...Object.values(PAID_TAX), TAX.special, TAX.agriRebate, TAX.rebate87A, TAX.afterRebate,
  TAX.deemedTax, TAX.credit115JD, TAX.reliefTotal, TAX.net, SI.income, SI.tax, 'ScheduleAMT.AdjustedUnderSec115JC',
  'ITR3ScheduleBP.IncChrgUnHdProftGain', 'ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitLossInclRefrdSec.ProfitLossUs44AD',
];
const HELD_ROWS = [SI.rows];

/** Fields without a table in this form yet, given to the engine with their dependants. */
const STAND_INS = ['ScheduleAMT.AdjustedUnderSec115JC', SI.income, SI.tax];

function hold(e: FormEngine): FormEngine {
  for (const [key, rule] of e.rules) {
    if (HELD_LINES.includes(key) || HELD_ROWS.some((t) => key.startsWith(`${t}.`))) rule.Formula = () => undefined;
  }
  return e;
}

function register(systemDate: string): FormEngine {
  const e = hold(registerITR3(systemDate));
  withFields(e, Object.fromEntries(STAND_INS.filter((id) => !e.fields.has(getMapKey(id))).map((id) => [id, 0])));
  return e;
}

/** Rows the engine cannot type cell by cell here: stored before the first pass of either engine. */
const rowsOf = (inputs: Inputs) => Object.entries(inputs).filter(([id]) => HELD_ROWS.includes(id));
const rest = (inputs: Inputs) => Object.fromEntries(Object.entries(inputs).filter(([id]) => !HELD_ROWS.includes(id)));

/** All inputs stored, then one whole pass. */
export function wholePass(inputs: Inputs, systemDate = '2026-07-15'): FormEngine {
  const e = register(systemDate);
  for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return e;
}

/** A computed empty return into which the inputs are typed one by one. */
export function livePass(inputs: Inputs, systemDate = '2026-07-15'): FormEngine {
  const e = register(systemDate);
  for (const [id, v] of rowsOf(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return typeInputs(e, rest(inputs));
}

export { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';

/** Item 8 and the surcharge lines as a whole pass leaves them. */
export function taxLines(e: FormEngine): Record<string, unknown> {
  const c = e.record.getJsonDataByKey('PartB_TTI.ComputationOfTaxLiability') as Record<string, unknown> | undefined;
  return structuredClone({ ...(c ?? {}) });
}

/** The case typed in gives what the whole pass gives, and a second pass changes nothing. */
export function expectLiveEqualsWhole(inputs: Inputs, whole: FormEngine, systemDate?: string): void {
  expect(taxLines(livePass(inputs, systemDate))).toEqual(taxLines(whole));
  const before = JSON.stringify(taxLines(whole));
  whole.triggerAllFormulae();
  expect(JSON.stringify(taxLines(whole))).toBe(before);
}
