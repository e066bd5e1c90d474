// Helpers of the Chapter VI-A specs: figures of a whole-return pass, checked against typing every input live.
import { expect } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { elem, typedPassITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

export const num = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);
export const shown = (e: FormEngine, id: string) => !!ruleOf(e, id).isAvailable(elem(id));

/** The whole-return figures of `ids`; a live pass must give the same. */
export function computed(inputs: Inputs, ids: string[]): Record<string, number> {
  const whole = wholePassITR2(inputs);
  const got = Object.fromEntries(ids.map((id) => [id, num(whole, id)]));
  const live = typedPassITR2(inputs);
  expect(Object.fromEntries(ids.map((id) => [id, num(live, id)]))).toEqual(got);
  return got;
}
