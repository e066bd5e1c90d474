// The 112A section through the registered ITR-4 rules.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getError, getWarning, mandatoryKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR4 } from '../definition/itr4-definition';
import { at, el, incomePass as pass, NEW, OLD, type Inputs } from './income-testing';
import { GTI } from './gross-total.ids';
import { LTCG } from './ltcg112a.ids';

const page = (e: FormEngine, id: string) => {
  const r = e.rules.get(id)!;
  const [err, warning] = r.changeValidation(el(id, at(e, id)));
  return [err || r.saveValidation(el(id, at(e, id))), warning];
};

describe('LTCG u/s 112A', () => {
  it.each([
    [500000, 375000, 125000, '', ''],
    [500001, 375000, 125001, getError(LTCG.gain, 1), ''],
    [100000, 150000, 0, '', ''],
  ])('sale %d, cost %d: gain %d', (sale, cost, gain, gainError) => {
    const e = pass({ [LTCG.sale]: sale, [LTCG.cost]: cost });
    expect(at(e, LTCG.gain)).toBe(gain);
    expect(page(e, LTCG.gain)[0]).toBe(gainError);
  });

  it('a cost above the sale only warns', () => {
    const e = pass({ [LTCG.sale]: 100000, [LTCG.cost]: 150000 });
    expect(page(e, LTCG.cost)).toEqual(['', getWarning(LTCG.cost, 1)]);
  });

  it('each of the pair is asked for once the other is filled; both empty ask nothing', () => {
    const one = pass({ [LTCG.sale]: 100000 });
    expect(one.rules.get(LTCG.cost)!.isMandatory(el(LTCG.cost, ''))).toBe(true);
    expect(mandatoryKey(LTCG.cost, staticMapITR4.get(LTCG.cost))).toMatch(/ltcg112a_totcstacqisn\.basic\.0$/);
    const none = pass({});
    expect([LTCG.sale, LTCG.cost].map((id) => none.rules.get(id)!.isMandatory(el(id, '')))).toEqual([false, false]);
  });

  it('the gain raises the gross total income including it, and entering it last gives the whole pass', () => {
    const inputs = { [LTCG.sale]: 500000, [LTCG.cost]: 375000 };
    const whole = pass(inputs);
    expect([at(whole, GTI.total), at(whole, GTI.totalWith112A)]).toEqual([0, 125000]);
    for (const id of Object.keys(inputs)) {
      const e = pass({ ...inputs, [id]: undefined });
      e.change(id, inputs[id as keyof typeof inputs]);
      expect(e.snapshot()).toEqual(whole.snapshot());
    }
  });
});
