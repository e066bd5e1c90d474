import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { importForSI } from 'orvane-shared/lib/engine/import-export';
import { elem, messageText, registerITR3, ruleOf } from '../engine-testing';
import { FIXED_SOURCES, OS_ROWS, PF, POOLS, SI_EDIT, SI_ROWS, SI_TOTALS } from './si-ids';
import { INCOME_READS } from './si';
import { SI_LIMIT_TEXTS } from './si-texts';
import { TAXPAYER } from './si-ids';

type Inputs = Record<string, unknown>;
const FS = 'PartA_GEN1.FilingStatus';
const [P30, P20, P12] = POOLS.map((p) => p.pool);
const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const EQUITY = `${ST}.EquityMFonSTT`;
const person = (residence: string, regime: 'Y' | 'N' = 'Y', dob = '1990-01-01'): Inputs => ({
  [TAXPAYER.status]: 'I', [TAXPAYER.dob]: dob, [`${FS}.ResidentialStatus`]: residence, [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: regime,
});
const equity = (code: string, gain: number) => ({ MFSectionCode: code, EquityMFonSTTDtls: { CapgainonAssets: gain } });

// What other schedules compute (the pools, the items, the total income) stands as typed here.
const UPSTREAM = [...INCOME_READS, PF.tax, TAXPAYER.totalIncome].filter((id) => !id.startsWith('ScheduleSI') && !id.startsWith('PartA_GEN1'));
function engineWith(inputs: Inputs, typed: boolean, cellByCell = false): FormEngine {
  const engine = registerITR3();
  for (const id of UPSTREAM) if (engine.rules.has(id)) engine.rules.set(id, { ...ruleOf(engine, id), Formula: () => undefined });
  if (cellByCell) {
    for (const [id, { ColumnFormula, ...rule }] of engine.rules) if (ColumnFormula) engine.rules.set(id, rule);
  }
  importForSI(engine.conversionContext);
  const put = (id: string, v: unknown) => (typed ? engine.change(id, v) : engine.record.setJsonDataByKey(id, structuredClone(v)));
  if (typed) engine.triggerAllFormulae();
  for (const [id, v] of Object.entries(inputs)) {
    if (typed && Array.isArray(v)) {
      // A list comes in whole, as a table screen saves it.
      engine.record.setJsonDataByKey(id, structuredClone(v));
      engine.recompute((engine.fields.get(id)?.AffectedIDs_Formula ?? []).map((d) => [id, d]));
    } else put(id, v);
  }
  if (!typed) engine.triggerAllFormulae();
  return engine;
}

const rowOf = (e: FormEngine, code: string) => {
  const rows = e.record.getJsonDataByKey(SI_ROWS) as Array<Record<string, unknown>>;
  const i = rows.findIndex((x) => x['SecCode'] === code);
  return { i, row: rows[i] };
};
const si = (e: FormEngine) => ({ rows: e.record.getJsonDataByKey(SI_ROWS), totals: Object.values(SI_TOTALS).map((id) => e.record.getJsonDataByKey(id)) });

// Each case: inputs, and per code [income, taxable, tax].
const CASES: Array<[string, Inputs, Record<string, [number, number, number]>]> = [
  ['resident, 3,00,000 with 2,00,000 under 111A: 50,000 taxable, 10,000 tax', {
    ...person('RES'), [TAXPAYER.totalIncome]: 300000, [P20]: 200000, [EQUITY]: [equity('1A', 200000)],
  }, { '1A': [200000, 50000, 10000] }],
  ['the same non-resident: 2,00,000 taxable, 40,000 tax', {
    ...person('NRI'), [TAXPAYER.totalIncome]: 300000, [P20]: 200000, [EQUITY]: [equity('1A', 200000)],
  }, { '1A': [200000, 200000, 40000] }],
  ['112A and pass-through 112A gains of 1,00,000 each: the exemption goes to 112A first', {
    ...person('RES'), [TAXPAYER.totalIncome]: 1000000, [P12]: 200000, [`${LT}.SaleOfEquityShareUs112A.CapgainonAssets`]: 100000,
    [`${LT}.PassThrIncNatureLTCGUs112A12_5Per`]: 100000,
  }, { '2A': [100000, 100000, 0], PTI_LTCG12_5P112A: [100000, 100000, 9375] }],
  ['a pool smaller than its first claimant leaves the later codes at 0', {
    ...person('RES'), [TAXPAYER.totalIncome]: 2000000, [P20]: 150000, [EQUITY]: [equity('1A', 200000), equity('5AD1biip', 30000)],
    [`${ST}.PassThrIncNatureSTCG20Per`]: 50000,
  }, { '1A': [150000, 150000, 30000], PTI_STCG20P: [0, 0, 0], '5AD1biip': [0, 0, 0] }],
  ['the 30 % pool: pass-through gains first, 115AD(ii) the rest', {
    ...person('NRI'), [TAXPAYER.totalIncome]: 2000000, [P30]: 90000, [`${ST}.PassThrIncNatureSTCG30Per`]: 60000,
  }, { PTI_STCG30P: [60000, 60000, 18000], '5ADii': [30000, 30000, 9000] }],
  ['business income at special rates', {
    ...person('RES'), [TAXPAYER.totalIncome]: 2000000, [FIXED_SOURCES['5BBH_BP']]: 10000, [FIXED_SOURCES['5BBF_BP']]: 20000,
    [FIXED_SOURCES['5BBG_BP']]: 30000,
  }, { '5BBH_BP': [10000, 10000, 3000], '5BBF_BP': [20000, 20000, 2000], '5BBG_BP': [30000, 30000, 3000] }],
  ['other sources by description, the last 5A1aiiaa2P row, the provident fund', {
    ...person('NRI'), [TAXPAYER.totalIncome]: 2000000,
    [OS_ROWS.own]: [{ SourceDescription: '5A1bA', SourceAmount: 1000 }, { SourceDescription: '5A1aiiaa2P', SourceAmount: 7000 }, { SourceDescription: '5A1aiiaa2P', SourceAmount: 5000 }],
    [OS_ROWS.passThrough]: [{ SourceDescription: '5A1bA', SourceAmount: 2000 }],
    [PF.income]: 40000, [PF.tax]: 4321,
  }, { '5A1bA': [3000, 3000, 600], '5A1aiiaa2P': [5000, 5000, 450], '1': [40000, 40000, 4321] }],
  ['the new regime leaves 4,00,000 unabsorbed to the 111A gains', {
    ...person('RES', 'N'), [TAXPAYER.totalIncome]: 500000, [P20]: 300000, [EQUITY]: [equity('1A', 300000)],
  }, { '1A': [300000, 100000, 20000] }],
  ['a resident of 80 years has 5,00,000 of exemption', {
    ...person('RES', 'Y', '1940-01-01'), [TAXPAYER.totalIncome]: 600000, [P20]: 300000, [EQUITY]: [equity('1A', 300000)],
  }, { '1A': [300000, 100000, 20000] }],
];

describe('ITR-3 Schedule SI', () => {
  it('has one row per code, 69 of them, taken from the code list', () => {
    const e = engineWith({}, false);
    const rows = e.record.getJsonDataByKey(SI_ROWS) as unknown[];
    expect(rows).toHaveLength(69);
    expect(rowOf(e, '5BBH_BP').i).toBeGreaterThan(rowOf(e, '5BBH').i);
    expect(rowOf(e, 'PTI_5BBE').i).toBe(-1);
  });

  it.each(CASES)('%s', (_, inputs, want) => {
    const whole = engineWith(inputs, false);
    for (const [code, [income, taxable, tax]] of Object.entries(want)) {
      const { row } = rowOf(whole, code);
      expect([row['SplRateInc'], row['ScheduleSI_TE2'], row['SplRateIncTax']], code).toEqual([income, taxable, tax]);
    }
    const first = si(whole);
    expect(si(engineWith(inputs, true))).toEqual(first);
    // The rows worked out together give what each row's own formula gives.
    expect(si(engineWith(inputs, false, true))).toEqual(first);
    expect(si(engineWith(inputs, true, true))).toEqual(first);
    whole.triggerAllFormulae();
    expect(si(whole)).toEqual(first);
  });

  it('edited rows: above the item, or a class off its pool by more than 10, give their message and keep the entry', () => {
    const e = engineWith({
      ...person('RES'), [TAXPAYER.totalIncome]: 2000000, [P20]: 200000, [EQUITY]: [equity('1A', 180000)], [`${ST}.PassThrIncNatureSTCG20Per`]: 20000,
    }, false);
    const one = `${SI_ROWS}.${rowOf(e, '1A').i}.SplRateInc`;
    const pti = `${SI_ROWS}.${rowOf(e, 'PTI_STCG20P').i}.SplRateInc`;
    expect(ruleOf(e, one).isEditable(elem(one))).toBe(false);
    e.change(SI_EDIT, 'Y');
    expect(ruleOf(e, one).isEditable(elem(one))).toBe(true);
    const check = (id: string, v: number) => messageText(ruleOf(e, id).changeValidation(elem(id, v))[0]);
    expect(check(one, 180001)).toBe(SI_LIMIT_TEXTS['1A']);
    expect(check(one, 179990)).toBe('');
    expect(check(one, 179989)).toBe(POOLS[1].classText);
    e.change(one, 150000);
    // The entry stays as typed; the message comes again on save.
    expect(e.record.getJsonDataByKey(one)).toBe(150000);
    expect(messageText(ruleOf(e, one).saveValidation(elem(one, 150000)))).toBe(POOLS[1].classText);
    e.change(pti, 20000);
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(one)).toBe(150000);
    expect(e.record.getJsonDataByKey(SI_TOTALS.income)).toBe(170000);
    // Back to the computed incomes.
    e.change(SI_EDIT, 'N');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(one)).toBe(180000);
  });

  it('the treaty-rate taxes are typed and kept', () => {
    const e = engineWith({ ...person('NRI'), [TAXPAYER.totalIncome]: 2000000 }, false);
    const tax = `${SI_ROWS}.${rowOf(e, 'DTAAOS').i}.SplRateIncTax`;
    expect(ruleOf(e, tax).isEditable(elem(tax))).toBe(true);
    e.change(tax, 1234);
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(tax)).toBe(1234);
    expect(e.record.getJsonDataByKey(SI_TOTALS.tax)).toBe(1234);
    const other = `${SI_ROWS}.${rowOf(e, '5BB').i}.SplRateIncTax`;
    expect(ruleOf(e, other).isEditable(elem(other))).toBe(false);
  });
});
