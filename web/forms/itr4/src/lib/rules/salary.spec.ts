// Head B2 through the registered ITR-4 rules: section 16 by regime, the HRA
// exemption, the allowance amounts across a regime switch, the offered
// natures, the entertainment limit, allowances above the gross salary, and
// recomputing what a change reaches against the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { SALARY_MESSAGES as M } from '../definition/salary-messages';
import { at, el, enteredLast, incomePass, NEW, OLD, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B2 } from './salary.ids';
import { GTI } from './gross-total.ids';

const pass = (inputs: Inputs, status = 'I', employment = 'OTH') => incomePass({ [ID.employerCategory]: employment, ...inputs }, status);
const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
const cell = (i: number, rel: string) => `${B2.rows}.${i}.${rel}`;
const row = (nature: string, amount?: number) => (amount === undefined ? { SalNatureDesc: nature } : { SalNatureDesc: nature, SalOthAmount: amount });
/** The text of a field's change check for a value (its stored value by default), read back from the table's texts. */
const checkText = (e: FormEngine, id: string, value: unknown = at(e, id)) => {
  const [error, warning] = rule(e, id).changeValidation(el(id, value));
  const spec = M[id.replace(/\.\d+\./g, '.')]!;
  const v = /\.validation\.(\d+)$/.exec(error);
  if (v) return spec.v![Number(v[1])];
  const w = /\.(\d+)$/.exec(warning);
  return w ? spec.w![Number(w[1])] : error;
};
const offered = (e: FormEngine, i: number) => rule(e, B2.nature).EnumCondition(el(cell(i, 'SalNatureDesc'), at(e, cell(i, 'SalNatureDesc'))));

describe('income from salary', () => {
  it.each([
    ['old', OLD, 40000, 40000],
    ['old', OLD, 900000, 50000],
    ['new', NEW, 40000, 40000],
    ['new', NEW, 900000, 75000],
  ])('%s regime: net salary %d has a standard deduction of %d', (_, regime, salary, standard) => {
    const e = pass({ ...regime, [B2.salary]: salary });
    expect([at(e, B2.net), at(e, B2.standard), at(e, B2.income), at(e, GTI.total)]).toEqual([salary, standard, salary - standard, salary - standard]);
  });

  it('without a regime answer the standard deduction keeps its value', () => {
    const e = pass({ [B2.salary]: 900000, [B2.standard]: 12345 });
    expect(at(e, B2.standard)).toBe(12345);
  });

  it('a family, a firm or no employment has every amount 0 and no allowance table', () => {
    for (const [status, employment] of [['H', 'OTH'], ['F', 'OTH'], ['I', 'NA']] as const) {
      const e = pass({ ...OLD, [B2.salary]: 500000, [B2.rows]: [row('10(10)', 1000)] }, status, employment);
      expect([B2.salary, B2.gross, B2.net, B2.standard, B2.income].map((id) => at(e, id))).toEqual([0, 0, 0, 0, 0]);
      expect(rule(e, B2.salary).isEditable(el(B2.salary, 0))).toBe(false);
      expect(rule(e, B2.rows).isAvailable(el(B2.rows, ''))).toBe(false);
    }
  });

  it('the HRA case: 900,000, basic 600,000, HRA 200,000, rent 120,000, item 6 300,000 gives 60,000', () => {
    const hra = { [B2.hraReceived]: 200000, [B2.rentPaid]: 120000, [B2.basic]: 600000, [B2.percentOfSalary]: 300000, [B2.place]: '2' };
    const e = pass({ ...OLD, [B2.salary]: 900000, [B2.rows]: [row('10(13A)')], ...Object.fromEntries(Object.entries(hra)) });
    expect([at(e, B2.hraSalary), at(e, B2.rentOverTenth), at(e, B2.hraExempt), at(e, cell(0, 'SalOthAmount'))]).toEqual([600000, 60000, 60000, 60000]);
    expect(rule(e, B2.hra).isAvailable(el(B2.hra, ''))).toBe(true);
    expect(rule(e, B2.amount).isEditable(el(cell(0, 'SalOthAmount'), 60000))).toBe(false);
    const low = pass({ ...OLD, [B2.salary]: 900000, [B2.rows]: [row('10(13A)')], ...hra, [B2.rentPaid]: 50000 });
    expect([at(low, B2.rentOverTenth), at(low, B2.hraExempt)]).toEqual([0, 0]);
    const newer = pass({ ...NEW, [B2.salary]: 900000, [B2.rows]: [row('10(13A)', 60000)] });
    expect(at(newer, cell(0, 'SalOthAmount'))).toBe(0);
    expect(rule(newer, B2.hra).isAvailable(el(B2.hra, ''))).toBe(false);
  });

  it('a 10(5) row of 30,000 saved in the old regime reads 0 in the new one and 30,000 again back in the old', () => {
    const e = pass({ ...OLD, [B2.salary]: 500000, [B2.rows]: [row('10(5)', 30000)] });
    const amount = cell(0, 'SalOthAmount');
    rule(e, B2.amount).saveValidation(el(amount, at(e, amount)));
    e.change(NEW_KEY, 'N');
    expect([at(e, amount), at(e, B2.totalExempt)]).toEqual([0, 0]);
    e.change(NEW_KEY, 'Y');
    expect([at(e, amount), at(e, B2.totalExempt), at(e, B2.net)]).toEqual([30000, 30000, 470000]);
  });

  it('offered natures: "OTH" withdraws the compensation group once 10(10C) is taken; "CGOV" never offers 10(10B)', () => {
    const oth = pass({ ...OLD, [B2.rows]: [row('10(10C)', 1000), row('')] });
    expect(offered(oth, 1)).not.toEqual(expect.arrayContaining(['10(10B)(i)']));
    expect(offered(oth, 1)).not.toContain('10(10B)(ii)');
    expect(offered(oth, 1)).not.toContain('10(10C)');
    expect(offered(oth, 0)).toContain('10(10C)');
    expect(offered(pass({ ...OLD, [B2.rows]: [row('')] }), 0)).toContain('10(10B)(i)');
    const gov = pass({ ...OLD, [B2.rows]: [row('')] }, 'I', 'CGOV');
    expect(offered(gov, 0)).not.toContain('10(10B)(i)');
    expect(offered(gov, 0)).toContain('EIC');
    expect(offered(pass({ ...NEW, [B2.rows]: [row('')] }, 'I', 'CGOV'), 0)).toEqual([
      '10(6)', '10(7)', '10(10)', '10(10A)', '10(10AA)', '10(10C)', '10(10CC)', '10(14)(i)(115BAC)', '10(14)(ii)(115BAC)',
    ]);
  });

  it.each([
    [15000, 3000, ''],
    [15000, 4000, M[B2.entertainment]!.v![0]],
    [900000, 5000, ''],
    [900000, 5001, M[B2.entertainment]!.v![0]],
  ])('entertainment allowance against salary %d: %d', (salary, claim, expected) => {
    const e = pass({ ...OLD, [B2.salary]: salary }, 'I', 'CGOV');
    expect(rule(e, B2.entertainment).isEditable(el(B2.entertainment, claim))).toBe(true);
    expect(checkText(e, B2.entertainment, claim)).toBe(expected);
  });

  it('entertainment and professional tax close in the new regime', () => {
    const e = pass({ ...NEW, [B2.salary]: 900000, [B2.entertainment]: 3000, [B2.professionalTax]: 2000 }, 'I', 'CGOV');
    expect([at(e, B2.entertainment), at(e, B2.professionalTax), at(e, B2.deduction16)]).toEqual([0, 0, 75000]);
  });

  it('allowances above the gross salary are refused at save, and net salary reads 0', () => {
    const e = pass({ ...OLD, [B2.salary]: 500000, [B2.rows]: [row('10(10)', 600000)] });
    expect(at(e, B2.net)).toBe(0);
    expect(checkText(e, B2.totalExempt)).toBe(M[B2.totalExempt]!.v![0]);
    expect(rule(e, B2.totalExempt).saveValidation(el(B2.totalExempt, at(e, B2.totalExempt)))).not.toBe('');
    expect(checkText(pass({ ...OLD, [B2.salary]: 700000, [B2.rows]: [row('10(10)', 600000)] }), B2.totalExempt)).toBe('');
  });

  it("the employer's pre-filled figures warn a lower salary and a higher deduction", () => {
    const e = pass({ ...OLD, [B2.salary]: 500000, [B2.professionalTax]: 2500 });
    e.globalVariables.set('salary_warning1', 600000);
    e.globalVariables.set('salary_warning6', 2000);
    expect(checkText(e, B2.salary)).toBe(M[B2.salary]!.w![0]);
    expect(checkText(e, B2.salary, 600000)).toBe('');
    expect(checkText(e, B2.professionalTax)).toBe(M[B2.professionalTax]!.w![0]);
  });

  it.each([
    ['10(10)', 'OTH', 2000001, 0],
    ['10(10)', 'CGOV', 2500001, 13],
    ['10(10)', 'CGOV', 2000001, -1],
    ['10(5)', 'OTH', 500001, 5],
    ['10(10CC)', 'OTH', 1, 9],
    ['10(6)', 'OTH', 99999999, -1],
  ])('allowance %s with employment %s: %d', (nature, employment, amount, k) => {
    const e = pass({ ...OLD, [B2.salary]: 500000, [B2.rows]: [row(nature, amount)] }, 'I', employment);
    expect(checkText(e, cell(0, 'SalOthAmount'), amount)).toBe(k < 0 ? '' : M[B2.amount]!.v![k]);
  });

  const LIVE: Array<[string, Inputs]> = [
    ['old regime with allowances', { ...OLD, [B2.salary]: 800000, [B2.perquisites]: 20000, [B2.rows]: [row('10(10)', 30000)], [B2.professionalTax]: 2500 }],
    ['new regime', { ...NEW, [B2.salary]: 900000, [B2.profits]: 10000 }],
    [
      'HRA',
      { ...OLD, [B2.salary]: 900000, [B2.rows]: [row('10(13A)')], [B2.hraReceived]: 200000, [B2.rentPaid]: 120000, [B2.basic]: 600000, [B2.percentOfSalary]: 300000 },
    ],
  ];

  it.each(LIVE)('entering any input last gives the whole pass: %s', (_, inputs) => {
    for (const [id, last, whole] of enteredLast(pass, inputs)) expect(last, `entering ${id} last`).toEqual(whole);
  });
});

const NEW_KEY = Object.keys(NEW)[0]!;
