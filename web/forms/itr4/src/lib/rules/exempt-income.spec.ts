// The exempt-income rows through the registered ITR-4 rules.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { EXEMPT_INCOME_MESSAGES as M } from '../definition/exempt-income-messages';
import { at, el, incomePass as pass, NEW, OLD, shown, type Inputs } from './income-testing';
import { EI } from './exempt-income.ids';

const row = (Category: string, SubCategory: string, OthAmount?: number, more: object = {}) => ({ Category, SubCategory, OthAmount, ...more });
const cell = (i: number, col: string) => `${EI.rows}.${i}.${col}`;

const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
/** A field's check for its stored value, as the table's text (change check first, then save). */
function verdict(e: FormEngine, id: string): string {
  const key = rule(e, id).changeValidation(el(id, at(e, id)))[0] || rule(e, id).saveValidation(el(id, at(e, id)));
  const m = /\.(basic|validation)\.(\d+)$/.exec(key);
  const spec = M[id.replace(/\.\d+\./g, '.')]!;
  return !m ? key : m[1] === 'basic' ? spec.b![Number(m[2]) as 0]! : spec.v![Number(m[2])]!;
}

describe('exempt income', () => {
  it.each([
    ['10(1) at 5,000', OLD, [row('AGRI', '10(1)', 5000)], cell(0, 'OthAmount'), ''],
    ['10(1) at 5,001', OLD, [row('AGRI', '10(1)', 5001)], cell(0, 'OthAmount'), M[EI.amount]!.v![0]],
    ['an amount of 0', OLD, [row('OTH', '10(16)', 0)], cell(0, 'OthAmount'), M[EI.amount]!.v![1]],
    ['10(1) a second time', OLD, [row('AGRI', '10(1)', 100), row('AGRI', '10(1)', 100)], cell(1, 'SubCategory'), M[EI.subCategory]!.b![0]],
    ['10(32) after the switch to the new regime', NEW, [row('SRSC', '10(32)', 1500)], cell(0, 'SubCategory'), M[EI.subCategory]!.v![0]],
    ['10(32) in the old regime', OLD, [row('SRSC', '10(32)', 1500)], cell(0, 'SubCategory'), ''],
    ['10(15) kept under AGRI', OLD, [row('AGRI', '10(15)', 100)], cell(0, 'SubCategory'), M[EI.subCategory]!.b![0]],
  ])('%s', (_, regime, rows, id, expected) => {
    expect(verdict(pass({ ...regime, [EI.rows]: rows }), id)).toBe(expected);
  });

  it.each([
    ['10(26)', 1],
    ['10(12BA)', 6],
    ['10(15)', -1],
  ])('choosing %s shows its notice without blocking', (code, k) => {
    const e = pass({ ...OLD, [EI.rows]: [row('', code, 100)] });
    const [error, warning] = rule(e, EI.subCategory).changeValidation(el(cell(0, 'SubCategory'), code));
    expect(error).toBe('');
    expect(warning ? M[EI.subCategory]!.w![Number(/\.(\d+)$/.exec(warning)![1])] : '').toBe(k < 0 ? '' : M[EI.subCategory]!.w![k]);
  });

  it('the save check asks each repeatable code for its own description', () => {
    const e = pass({ ...OLD, [EI.rows]: [row('OTH', 'Incmexmptcircular', 100), row('OTH', 'Incmexmptnotification', 100), row('OTH', 'Receiptnotincme', 100, { Description: 'Gift' })] });
    const save = (i: number) => rule(e, EI.description).saveValidation(el(cell(i, 'Description'), at(e, cell(i, 'Description'))));
    expect([save(0), save(1), save(2)].map((k) => (k ? M[EI.description]!.v![Number(k.split('.').pop())] : ''))).toEqual([
      M[EI.description]!.v![0], M[EI.description]!.v![1], '',
    ]);
  });

  it('a new SRSC row in the new regime is offered 10(43) only; three rows may share the circular code', () => {
    const e = pass({ ...NEW, [EI.rows]: [row('SRSC', '')] });
    expect(rule(e, EI.subCategory).EnumCondition(el(cell(0, 'SubCategory'), ''))).toEqual(['10(43)']);
    const three = pass({ ...OLD, [EI.rows]: [0, 1, 2].map((i) => row('OTH', 'Incmexmptcircular', 100, { Description: `C${i}` })) });
    expect([0, 1, 2].map((i) => verdict(three, cell(i, 'SubCategory')))).toEqual(['', '', '']);
    expect(at(three, EI.total)).toBe(300);
  });

  it('a row with a sub-category and no amount asks for it; an empty row asks nothing; a stale description goes', () => {
    const e = pass({ ...OLD, [EI.rows]: [row('', '10(16)'), row('', ''), row('OTH', '10(16)', 10, { Description: 'old' })] });
    expect(rule(e, EI.amount).isMandatory(el(cell(0, 'OthAmount'), ''))).toBe(true);
    expect([EI.category, EI.subCategory, EI.amount].map((c) => rule(e, c).isMandatory(el(cell(1, c.split('.').pop()!), '')))).toEqual([false, false, false]);
    expect(at(e, cell(2, 'Description'))).toBe('');
  });

  it('entering the rows last gives the whole pass', () => {
    const inputs = { ...OLD, [EI.rows]: [row('AGRI', '10(1)', 5000), row('OTH', 'Receiptnotincme', 700, { Description: 'Gift' })] };
    const whole = pass(inputs);
    const e = pass({ ...OLD });
    e.change(EI.rows, structuredClone(inputs[EI.rows]));
    expect(e.snapshot()).toEqual(whole.snapshot());
  });
});
