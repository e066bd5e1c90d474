// B5 and the gross total income with the 112A gains through the registered
// ITR-4 rules, and recomputing what a change reaches against the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getError } from 'orvane-shared/lib/engine/messages';
import { at, el, incomePass as pass, NEW, OLD, shown, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B1 } from './business-income.ids';
import { LTCG } from './ltcg112a.ids';
import { B4 } from './other-sources.ids';
import { B3 } from './house-property.ids';
import { B2 } from './salary.ids';


const totals = (e: FormEngine) => [GTI.total, GTI.totalWith112A].map((id) => Number(e.record.getJsonDataByKey(id)));
// Business income enters as a 44AD turnover with its deemed income; salary as
// 17(1) salary, of which the head keeps what the standard deduction leaves.
const heads = (business: number, salary: number, hp: number, os: number, ltcg = 0) => ({
  ...(business ? { [B1.e1a]: business * 10, [B1.e2a]: business } : {}),
  [B2.salary]: salary, // A house-property loss enters as the interest on a self-occupied property.
  ...(hp ? { [B3.rows]: [{ IfLetOut: 'S', PropCoOwnedFlg: 'NO', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: -hp }] } } }] } : {}), ...(os ? { [B4.rows]: [{ Grp3: { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: os } }] } : {}),
  ...(ltcg ? { [LTCG.sale]: ltcg + 50000, [LTCG.cost]: 50000 } : {}),
});

const CASES: Array<[string, Inputs, number, number]> = [
  ['old regime: a loss of 200,000 set off', { ...OLD, ...heads(300000, 550000, -200000, 10000) }, 610000, 610000],
  ['new regime: the loss left out', { ...NEW, ...heads(300000, 575000, -200000, 10000) }, 810000, 810000],
  ['old regime: only a loss of 50,000, with 112A gains of 100,000', { ...OLD, ...heads(0, 0, -50000, 0, 100000) }, 0, 50000],
  ['112A gains change only the second total', { ...OLD, ...heads(300000, 0, 0, 0, 100000) }, 300000, 400000],
];

describe('gross total income', () => {
  it.each(CASES)('%s', (_, inputs, b5, with112A) => {
    expect(totals(pass(inputs))).toEqual([b5, with112A]);
  });

  it.each(CASES)('entering any input last gives the whole pass: %s', (_, inputs) => {
    const whole = shown(pass(inputs));
    for (const [id, value] of Object.entries(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = pass(rest);
      e.change(id, value);
      expect(shown(e), `entering ${id} last`).toEqual(whole);
    }
  });

  it('section 139(8A) refuses a gross total income of 0 or less', () => {
    const at = (sec: number, hp: number) => {
      const e = pass({ ...OLD, ...heads(0, 0, hp, 0), [ID.returnFileSec]: sec });
      return e.rules.get(GTI.total)!.saveValidation({ id: GTI.total, name: GTI.total, value: String(totals(e)[0]) });
    };
    expect(at(21, -50000)).toBe(getError(GTI.total, 1));
    expect(at(11, -50000)).toBe('');
  });
});
