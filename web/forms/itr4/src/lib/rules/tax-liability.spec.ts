// Total income, slab tax by regime and status, rebate, cess and relief
// through the registered ITR-4 rules.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getError } from 'orvane-shared/lib/engine/messages';
import { enteredLast, NEW, OLD, shown, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { TAX } from './tax-liability.ids';
import { income, numberAt, taxPass, type Filing } from './tax-testing';

const LINES = [TAX.totalIncome, TAX.slabTax, TAX.rebate, TAX.afterRebate, TAX.cess, TAX.grossTax, TAX.netTax];
const lines = (e: FormEngine) => LINES.map((id) => numberAt(e, id));
const rows = (e: FormEngine) => e.globalVariables.get('TaxCalc');

// [case, inputs, filing, C20, D1, D2, D3, D4, TaxCalc rows]
const CASES: Array<[string, Inputs, Filing, number, number, number, number, number, Array<[string, number]>]> = [
  ['GTI 1,234,565 rounds up', { ...NEW, ...income(1234565) }, {}, 1234570, 65186, 30616, 34570, 1383, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 5185.5]]],
  ['GTI 1,234,564 rounds down', { ...NEW, ...income(1234564) }, {}, 1234560, 65184, 30624, 34560, 1382, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 5184]]],
  ['new regime A 1,200,000', { ...NEW, ...income(1200000) }, {}, 1200000, 60000, 60000, 0, 0, [['4_Y', 20000], ['8_Y', 40000]]],
  ['new regime A 1,210,000: marginal relief', { ...NEW, ...income(1210000) }, {}, 1210000, 61500, 51500, 10000, 400, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 1500]]],
  ['new regime A 1,300,000', { ...NEW, ...income(1300000) }, {}, 1300000, 75000, 0, 75000, 3000, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 15000]]],
  ['old regime below 60 at 500,000', { ...OLD, ...income(500000) }, {}, 500000, 12500, 12500, 0, 0, [['2.5', 12500]]],
  ['old regime below 60 at 500,010: no relief', { ...OLD, ...income(500010) }, {}, 500010, 12502, 0, 12502, 500, [['2.5', 12500], ['5', 2]]],
  ['old regime senior at 450,000', { ...OLD, ...income(450000), [ID.dob]: '1960-05-01' }, {}, 450000, 7500, 7500, 0, 0, [['3', 7500]]],
  ['old regime super senior at 450,000', { ...OLD, ...income(450000), [ID.dob]: '1940-05-01' }, {}, 450000, 0, 0, 0, 0, []],
  ['born 1966-04-01 is a senior', { ...OLD, ...income(450000), [ID.dob]: '1966-04-01' }, {}, 450000, 7500, 7500, 0, 0, [['3', 7500]]],
  ['born 1966-04-02 is below 60', { ...OLD, ...income(450000), [ID.dob]: '1966-04-02' }, {}, 450000, 10000, 10000, 0, 0, [['2.5', 10000]]],
  ['an HUF at 600,000, formed long ago', { ...OLD, ...income(600000), [ID.dob]: '1940-01-01' }, { status: 'H' }, 600000, 32500, 0, 32500, 1300, [['2.5', 12500], ['5', 20000]]],
  ['a firm at 100,000', { ...income(100000) }, { status: 'F' }, 100000, 30000, 0, 30000, 1200, [['30_Firm', 30000]]],
  ['unanswered regime questions', { ...income(900000) }, {}, 900000, 0, 0, 0, 0, []],
  ['old regime 500,000 with 100,000 of 112A gains', { ...OLD, ...income(400000, 100000) }, {}, 500000, 7500, 7500, 0, 0, [['2.5', 7500]]],
  ['new regime 1,250,000 with 100,000 of 112A gains', { ...NEW, ...income(1150000, 100000) }, {}, 1250000, 55000, 5000, 50000, 2000, [['4_Y', 20000], ['8_Y', 35000]]],
  ['new regime at 1,000,000', { ...NEW, ...income(1000000) }, {}, 1000000, 40000, 40000, 0, 0, [['4_Y', 20000], ['8_Y', 20000]]],
];

describe('tax on total income', () => {
  it.each(CASES)('%s', (_, inputs, filing, c20, d1, d2, d3, d4, calc) => {
    const e = taxPass(inputs, filing);
    expect(lines(e)).toEqual([c20, d1, d2, d3, d4, d3 + d4, d3 + d4]);
    expect(rows(e)).toEqual(calc.map(([slab, value]) => ({ slab, value })));
  });

  it.each(CASES)('entering any input last gives the whole pass: %s', (_, inputs, filing) => {
    for (const [id, got, whole] of enteredLast((i) => taxPass(i, filing), inputs)) expect([id, got]).toEqual([id, whole]);
  });

  it('a negative difference gives a total income of 0', () => {
    const e = taxPass({ ...OLD, [ID.dob]: '1990-01-01' });
    expect(numberAt(e, TAX.totalIncome)).toBe(0);
  });

  it('empties the slab rows once the regime questions lose their answers', () => {
    const e = taxPass({ ...NEW, ...income(1000000) });
    expect(rows(e)).toHaveLength(2);
    e.change(Object.keys(NEW)[0], '');
    expect([numberAt(e, TAX.slabTax), rows(e)]).toEqual([0, []]);
  });

  it('cess on 12,345 and on 12,350 is 494; relief above the tax leaves 0', () => {
    for (const d3 of [12345, 12350]) {
      const e = taxPass({ ...OLD, ...income(250000 + d3 * 20) }, { status: 'H' });
      expect([numberAt(e, TAX.afterRebate), numberAt(e, TAX.cess)]).toEqual([d3, 494]);
    }
    const e = taxPass({ ...OLD, ...income(600000), [TAX.relief89]: 100000 });
    expect(numberAt(e, TAX.netTax)).toBe(0);
  });
});

describe('the form limit on total income', () => {
  const save = (e: FormEngine) => e.rules.get(TAX.totalIncome)!.saveValidation({ id: TAX.totalIncome, name: TAX.totalIncome, value: '' });
  const listed = (e: FormEngine) => e.validateJSON().filter((r) => r.id === TAX.totalIncome || String(r.err).includes('total_tax_liability'));

  it('C20 5,100,000 passes with 125,000 of 112A gains and is refused without them', () => {
    const with112A = taxPass({ ...NEW, ...income(4975000, 125000) });
    const without = taxPass({ ...NEW, ...income(5100000) });
    expect([numberAt(with112A, TAX.totalIncome), numberAt(without, TAX.totalIncome)]).toEqual([5100000, 5100000]);
    expect([save(with112A), save(without)]).toEqual(['', getError(TAX.totalIncome, 1)]);
    expect(listed(with112A)).toEqual([]);
    expect(listed(without).length).toBeGreaterThan(0);
  });

  it('C20 above 5,125,000 is listed by the whole-return check', () => {
    const e = taxPass({ ...NEW, ...income(5200000) });
    expect(listed(e).length).toBeGreaterThan(0);
  });
});

describe('relief u/s 89', () => {
  it.each([['I', true], ['H', false], ['F', false]])('status %s: editable %s', (status, editable) => {
    const e = taxPass({ ...income(100000) }, { status });
    expect(e.rules.get(TAX.relief89)!.isEditable({ id: TAX.relief89, name: TAX.relief89, value: '' })).toBe(editable);
  });

  it('a relief above 0 warns about Form 10E; an empty relief is 0', () => {
    const e = taxPass({ ...OLD, ...income(600000) });
    expect(e.record.getJsonDataByKey(TAX.relief89)).toBe(0);
    const verdict = e.rules.get(TAX.relief89)!.changeValidation({ id: TAX.relief89, name: TAX.relief89, value: '100' });
    expect(verdict[1]).toMatch(/section89\.0$/);
    expect(shown(e)).toBeTruthy();
  });
});
