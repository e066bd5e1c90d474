// Helpers of the total-income and tax specs: the schedule totals Part B-TI and
// Part B-TTI read stood in (set directly, their formulas stood down; fields of
// schedules not built yet made as amount records that recompute their
// readers), a whole pass and a live one, and the two parts' records to compare.
import { expect } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { invertReads } from 'orvane-shared/lib/form-kit/field-records';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { registerITR3, typeInputs } from '../engine-testing';
import { SOURCE as TI_SOURCE } from '../total-income/ids';
import { SI, SOURCE, TTI } from './ids';

export type Inputs = Record<string, unknown>;

/** Figures of other schedules these parts read, and the surcharge and interest lines other rules fill. */
export const STOOD_IN: readonly string[] = [
  ...Object.values(TI_SOURCE).flat(),
  SI.totalTax, SOURCE.amtTax, SOURCE.amtcCredit, SOURCE.reliefTreaty, SOURCE.reliefNoTreaty, SOURCE.salaryAfterSetOff, ...SOURCE.esopDue,
  ...SOURCE.tds, SOURCE.tcs,
  TTI.deemedSurcharge, TTI.surcharge115BBEBefore, TTI.surchargeBefore, TTI.surcharge115BBE, TTI.surchargeAfterRelief, TTI.surcharge,
  TTI.int234A, TTI.int234B, TTI.int234C, TTI.fee234F, TTI.fee234I, TTI.interestTotal,
];

export function standIns(engine: FormEngine, ids: readonly string[] = STOOD_IN): FormEngine {
  const formula = invertReads(allReads('ITR3'), 'formula');
  const checks = invertReads(allReads('ITR3'), 'checks');
  const amount = engine.fields.get('PartB_TI.Salaries')!;
  for (const id of ids) {
    const rule = engine.rules.get(id);
    if (engine.fields.has(id)) {
      if (rule) engine.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    engine.fields.set(id, { ...amount, JSONTag: id.split('.').pop()!, AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: checks.get(id) ?? [] });
  }
  // Schedule SI's rows, read by code (their own formulas, once the schedule has them, stood down too).
  const cells: Array<[string, 'array' | 'string' | 'integer']> = [[SI.rows, 'array'], [`${SI.rows}.SecCode`, 'string'], [`${SI.rows}.SplRateIncTax`, 'integer']];
  for (const [id, DataType] of cells) {
    if (engine.fields.has(id)) {
      const rule = engine.rules.get(id);
      if (rule) engine.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    engine.fields.set(id, { ...amount, DataType, Min: -99999999999999, JSONTag: id.split('.').pop()!, AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: [] });
  }
  return engine;
}

const isTable = (v: unknown) => Array.isArray(v);

/** Stores the inputs and computes the whole return, then opens Part B-TTI. */
export function wholeTax(inputs: Inputs, systemDate?: string): FormEngine {
  const engine = standIns(registerITR3(systemDate));
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  engine.initFunction('PartB_TTI');
  return engine;
}

/** Computes a return holding only the inputs' tables, types every other input one by one, then opens Part B-TTI. */
export function typedTax(inputs: Inputs, systemDate?: string): FormEngine {
  const engine = standIns(registerITR3(systemDate));
  for (const [id, v] of Object.entries(inputs)) if (isTable(v)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  typeInputs(engine, Object.fromEntries(Object.entries(inputs).filter(([, v]) => !isTable(v))));
  engine.initFunction('PartB_TTI');
  return engine;
}

export { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';
/** The computed parts as the return would carry them. */
export const parts = (e: FormEngine) => structuredClone([e.record.getJsonDataByKey('PartB_TI'), e.record.getJsonDataByKey('PartB_TTI.ComputationOfTaxLiability'), e.record.getJsonDataByKey('PartB_TTI.TaxPaid'), e.record.getJsonDataByKey('PartB_TTI.Refund.RefundDue')]) as unknown;

/** A whole pass, the same inputs typed, and a second pass: all three give the same parts. */
export function bothWays(inputs: Inputs, systemDate?: string): FormEngine {
  const whole = wholeTax(inputs, systemDate);
  const live = typedTax(inputs, systemDate);
  expect(parts(live)).toEqual(parts(whole));
  const before = parts(whole);
  whole.triggerAllFormulae();
  expect(parts(whole)).toEqual(before);
  return whole;
}
