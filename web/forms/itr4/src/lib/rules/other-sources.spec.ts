// Head B4 through the registered ITR-4 rules: offered natures, repeats, the
// family-pension limit by regime, the dividend periods, the head's income,
// and recomputing what a change reaches against the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { OTHER_SOURCES_MESSAGES as M } from '../definition/other-sources-messages';
import { at, el, incomePass as pass, NEW, OLD, shown, type Inputs } from './income-testing';
import { B4 } from './other-sources.ids';
import { GTI } from './gross-total.ids';

const row = (nature: string, amount: number, more: object = {}) => ({ Grp3: { OthSrcNatureDesc: nature, OthSrcOthAmount: amount }, ...more });
const cell = (i: number, rel: string) => `${B4.rows}.${i}.${rel}`;

const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
/** The error key of a field's check for its stored value, read back as the table's text. */
const errorText = (e: FormEngine, id: string) => {
  const key = rule(e, id).changeValidation(el(id, at(e, id)))[0] || rule(e, id).saveValidation(el(id, at(e, id)));
  const m = /\.validation\.(\d+)$/.exec(key);
  return m ? M[id.replace(/\.\d+\./g, '.')]!.v![Number(m[1])] : key;
};
const text57 = (k: number) => M[B4.rowDeduction]!.v![k]!;

describe('income from other sources', () => {
  it('a dividend of 40,000 unspread counts by 15 June; a later period makes the split its own and must balance', () => {
    const one = pass({ [B4.rows]: [row('DIV', 40000)] });
    expect(at(one, cell(0, 'DividendInc.DateRange.Upto15Of6'))).toBe(40000);
    expect(errorText(one, cell(0, 'DividendInc'))).toBe('');
    const split = pass({ [B4.rows]: [row('DIV', 40000, { DividendInc: { DateRange: { Upto15Of6: 40000, Up16Of9To15Of12: 10000 } } })] });
    expect(at(split, cell(0, 'DividendInc.DateRange.Upto15Of6'))).toBe(40000);
    expect(errorText(split, cell(0, 'DividendInc'))).toBe(M[B4.dividend]!.v![0]);
    const fixed = pass({ [B4.rows]: [row('DIV', 40000, { DividendInc: { DateRange: { Upto15Of6: 30000, Up16Of9To15Of12: 10000 } } })] });
    expect(errorText(fixed, cell(0, 'DividendInc'))).toBe('');
  });

  it.each([
    ['old', OLD, 60000, 15000, ''],
    ['old', OLD, 60000, 15001, text57(0)],
    ['new', NEW, 60000, 20000, ''],
    ['new', NEW, 60000, 20002, text57(1)],
    ['new', NEW, 90000, 25000, ''],
    ['new', NEW, 90000, 25001, text57(1)],
  ])('%s regime: family pension %d with 57(iia) %d', (_, regime, pension, claim, expected) => {
    const e = pass({ ...regime, [B4.rows]: [row('FAP', pension, { DeductionUs57iia_Dummy1: claim })] });
    expect(errorText(e, cell(0, 'DeductionUs57iia_Dummy1'))).toBe(expected);
    expect([at(e, cell(0, 'FAPTotal_Dummy1')), at(e, B4.deduction), at(e, B4.income)]).toEqual([pension - claim, claim, pension - claim]);
  });

  it('one SAV row only; OTH repeats', () => {
    const sav = pass({ [B4.rows]: [row('SAV', 1000), row('SAV', 2000)] });
    expect(errorText(sav, cell(1, 'Grp3.OthSrcNatureDesc'))).toBe('Drop down has already been selected');
    expect(rule(sav, B4.nature).EnumCondition(el(cell(1, 'Grp3.OthSrcNatureDesc'), 'SAV'))).not.toContain('SAV');
    const oth = pass({ [B4.rows]: [row('OTH', 1000, { Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 1000, OthSrcOthNatOfInc: 'Prize' } }), row('OTH', 2000)] });
    expect(errorText(oth, cell(1, 'Grp3.OthSrcNatureDesc'))).toBe('');
    expect(rule(oth, B4.nature).EnumCondition(el(cell(1, 'Grp3.OthSrcNatureDesc'), 'OTH'))).toContain('OTH');
  });

  it('a family or firm is offered five natures, without family pension and the provident-fund codes', () => {
    for (const status of ['H', 'F']) {
      const e = pass({ [B4.rows]: [row('SAV', 1000)] }, status);
      expect(rule(e, B4.nature).EnumCondition(el(cell(0, 'Grp3.OthSrcNatureDesc'), 'SAV'))).toEqual(['SAV', 'IFD', 'TAX', 'DIV', 'OTH']);
    }
  });

  it('a deduction above the rows leaves the head at 0, never negative', () => {
    const e = pass({ ...NEW, [B4.rows]: [row('FAP', 3000, { DeductionUs57iia_Dummy1: 5000 })] });
    expect(at(e, B4.income)).toBe(0);
  });

  it.each([
    ['old regime: savings, a family pension and a dividend', { ...OLD, [B4.rows]: [row('SAV', 12000), row('FAP', 60000, { DeductionUs57iia_Dummy1: 15000 }), row('DIV', 40000)] }],
    ['new regime: two other incomes', { ...NEW, [B4.rows]: [row('OTH', 5000, { Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 5000, OthSrcOthNatOfInc: 'Prize' } }), row('IFD', 7000)] }],
  ])('entering any input last gives the whole pass: %s', (_, inputs) => {
    const whole = pass(inputs);
    expect(at(whole, GTI.totalWith112A)).toBe(at(whole, B4.income));
    for (const [id, value] of Object.entries(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = pass(rest);
      e.change(id, structuredClone(value));
      expect(e.snapshot(), `entering ${id} last`).toEqual(whole.snapshot());
    }
  });
});
