// Section B1 through the registered ITR-4 rules: the edge cases of the 44AD,
// 44ADA and 44AE limits, the formulas, the two mends (an HUF's 44ADA block,
// E3 in the prepared return), bad imported input, and recomputing only what
// a change reaches against the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR4 } from '../definition/itr4-definition';
import { BUSINESS_INCOME_MESSAGES as M } from '../definition/business-income-messages';
import { registerITR4 } from './engine-testing';
import { B1, vehicleCell } from './business-income.ids';
import { ID } from './personal-information.ids';

type Inputs = Record<string, unknown>;
const NO_INCOME = M[B1.e8]!.v![0]!;
const text = (id: string, k = 0) => M[getMapKey(id)]!.v![k]!;

/** The table's own text of a message key; the engine's generic keys stay as they are. */
function english(key: string): string {
  const m = /^(?:itr4\.)?form\.errors\.(.+)\.(basic|validation)\.(\d+)$/.exec(key);
  if (!m) return key;
  const meta = [...staticMapITR4.entries()].find(([id]) => messageFieldKey(id) === m[1])?.[1];
  const list = m[2] === 'basic' ? meta?.ErrorMessages.basic : meta?.ErrorMessages.validation;
  const t = list?.[Number(m[3])];
  if (!t) throw new Error(`no text for ${key}`);
  return t;
}

function pass(inputs: Inputs, status = 'I'): FormEngine {
  const e = registerITR4('2026-07-15');
  e.record.setJsonDataByKey(ID.status, status);
  for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return e;
}
const rule = (e: FormEngine, id: string) => e.rules.get(getMapKey(id))!;
const el = (id: string, value: unknown) => ({ id, name: id, value: value as string });
const stored = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const onChange = (e: FormEngine, id: string) => english(rule(e, id).changeValidation(el(id, stored(e, id)))[0]);
const onSave = (e: FormEngine, id: string) => english(rule(e, id).saveValidation(el(id, stored(e, id))));
/** Page validation: the change check, then (when it passed) the save check. */
const verdict = (e: FormEngine, id: string) => onChange(e, id) || onSave(e, id);

const v = (tons: number, months: number, income?: number, reg = 'KA01AB0001') => ({
  RegNumberGoodsCarriage: reg, OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: tons, HoldingPeriod: months,
  ...(income === undefined ? {} : { PresumptiveIncome: income }),
});
const AD_CODE = { [B1.adRows]: [{ CodeAD: '09001', NameOfBusiness: 'Shop' }] };
const ADA_CODE = { [B1.adaRows]: [{ CodeADA: '16001', NameOfBusiness: 'Law' }] };
const ad = (bank: number, cash: number, other: number, onBank = 0, onOther = 0) => ({
  ...AD_CODE, [B1.e1a]: bank, [B1.e1b]: cash, [B1.e1c]: other, [B1.e2a]: onBank, [B1.e2b]: onOther,
});
const ada = (bank: number, cash: number, other: number, income: number) => ({
  ...ADA_CODE, [B1.e3a]: bank, [B1.e3b]: cash, [B1.e3c]: other, [B1.e3]: bank + cash + other, [B1.e4]: income,
});
const MH = 'MH12AB1234';
const vehicles = (...rows: object[]) => ({ [B1.aeRows]: [{ CodeAE: '11001', NameOfBusiness: 'Haulage' }], [B1.vehicles]: rows });
const row = (i: number, col: string) => `${B1.vehicles}.${i}.${col}`;

// label, inputs, field checked, the text its page validation gives ('' passes)
const CASES: Array<[string, Inputs, string, string]> = [
  ['44AD 25,000,000 with 1,250,000 outside the bank modes', ad(23750000, 1000000, 250000, 1425000, 100000), B1.e1, ''],
  ['44AD 25,000,000 with 1,250,001 outside the bank modes', ad(23749999, 1000000, 250001, 1425000, 100001), B1.e1, text(B1.e1, 0)],
  ['44AD 30,000,000 at 5 %', ad(28500000, 1500000, 0, 1710000, 120000), B1.e1, ''],
  ['44AD 30,000,001', ad(28500001, 1500000, 0, 1710000, 120000), B1.e1, text(B1.e1, 2)],
  ['44AD a line of 30,000,001 gives its own text', ad(30000001, 0, 0, 1800001), B1.e1a, text(B1.e1a)],
  ['44ADA 6,000,000 with E3c 400,000', ada(5600000, 0, 400000, 3000000), B1.e3, text(B1.e3, 0)],
  ['44ADA 8,000,000', ada(7500000, 0, 500000, 4000000), B1.e3, text(B1.e3, 3)],
  ['44ADA 8,000,000: a line within its own limit is refused by the whole', ada(7500000, 0, 500000, 4000000), B1.e3c, text(B1.e3c)],
  ['44ADA income without receipts', ada(0, 0, 0, 1000), B1.e3, text(B1.e3, 1)],
  ['E2a 74,074 on E1a 1,234,567', ad(1234567, 0, 0, 74074), B1.e2a, text(B1.e2a, 1)],
  ['E2a 74,075 on E1a 1,234,567', ad(1234567, 0, 0, 74075), B1.e2a, ''],
  ['E2a equal to E1a', ad(1234567, 0, 0, 1234567), B1.e2a, ''],
  ['E2a above E1a', ad(1234567, 0, 0, 1234568), B1.e2a, text(B1.e2a, 0)],
  ['E2b 11,999 on 100,000 + 50,000', ad(0, 100000, 50000, 0, 11999), B1.e2b, text(B1.e2b, 1)],
  ['E2b 12,000 on 100,000 + 50,000', ad(0, 100000, 50000, 0, 12000), B1.e2b, ''],
  ['E2b 150,000 on 100,000 + 50,000', ad(0, 100000, 50000, 0, 150000), B1.e2b, ''],
  ['E2b 150,001 on 100,000 + 50,000', ad(0, 100000, 50000, 0, 150001), B1.e2b, text(B1.e2b, 0)],
  ['E4 at half of E3', ada(1000000, 0, 0, 500000), B1.e4, ''],
  ['E4 a rupee below half', ada(1000000, 0, 0, 499999), B1.e4, text(B1.e4, 0)],
  ['E4 at E3', ada(1000000, 0, 0, 1000000), B1.e4, ''],
  ['E4 at E3 + 1', ada(1000000, 0, 0, 1000001), B1.e4, text(B1.e4, 1)],
  ['12 t for 12 months at 90,000', vehicles(v(12, 12, 90000)), row(0, 'PresumptiveIncome'), ''],
  ['12 t for 12 months at 89,999', vehicles(v(12, 12, 89999)), row(0, 'PresumptiveIncome'), text(vehicleCell('PresumptiveIncome'), 1)],
  ['13 t for 12 months at 156,000', vehicles(v(13, 12, 156000)), row(0, 'PresumptiveIncome'), ''],
  ['13 t for 12 months at 155,999', vehicles(v(13, 12, 155999)), row(0, 'PresumptiveIncome'), text(vehicleCell('PresumptiveIncome'), 0)],
  ['MH12AB1234 twice', vehicles(v(5, 12, 90000, MH), v(5, 12, 90000, MH)), row(1, 'RegNumberGoodsCarriage'), text(vehicleCell('RegNumberGoodsCarriage'))],
  ['mh12ab1234 beside MH12AB1234', vehicles(v(5, 12, 90000, MH), v(5, 12, 90000, MH.toLowerCase())), row(1, 'RegNumberGoodsCarriage'), ''],
  ['44AD turnover without a coded row', { [B1.e1a]: 100000, [B1.e2a]: 6000 }, B1.adGroup, M[B1.adGroup]!.v![0]!],
  ['44ADA receipts without a coded row', { [B1.e3a]: 100000, [B1.e4]: 50000 }, B1.adaGroup, M[B1.adaGroup]!.v![0]!],
];

describe('section B1 edge cases', () => {
  it.each(CASES)('%s', (_, inputs, id, expected) => {
    expect(verdict(pass(inputs), id)).toBe(expected);
  });

  it('an income of 7,499 is refused by the least amount whatever the tonnage', () => {
    for (const tons of [5, 30]) {
      const e = pass(vehicles(v(tons, 1, 7499)));
      expect(onChange(e, row(0, 'PresumptiveIncome'))).toMatch(/^common\.errors\.basic\.1\b/);
    }
  });

  it('a code row with a code but no name asks for the name; the vehicle table holds at most 10 rows', () => {
    const e = pass({ [B1.adRows]: [{ CodeAD: '09001' }], [B1.e1a]: 100000, [B1.e2a]: 6000 });
    expect(rule(e, `${B1.adRows}.0.NameOfBusiness`).isMandatory(el(`${B1.adRows}.0.NameOfBusiness`, ''))).toBe(true);
    expect(staticMapITR4.get(B1.vehicles)!.Max).toBe(10);
  });
});

describe('section B1 formulas', () => {
  const n = (e: FormEngine, id: string) => Number(stored(e, id));

  it('a firm with E5 200,000 and E6 250,000 has E7 0 and E8 without a 44AE share', () => {
    const e = pass({ ...ad(1000000, 0, 0, 60000), ...vehicles(v(12, 12, 90000), v(13, 10, 110000)), [B1.e6]: 250000 }, 'F');
    expect([n(e, B1.e1), n(e, B1.e2c), n(e, B1.e5), n(e, B1.e6), n(e, B1.e7), n(e, B1.e8)]).toEqual([1000000, 60000, 200000, 250000, 0, 60000]);
  });

  it("an individual's E6 is 0 and disabled whatever was entered", () => {
    const e = pass({ ...vehicles(v(12, 12, 90000), v(13, 10, 110000)), [B1.e6]: 250000 });
    expect([n(e, B1.e6), n(e, B1.e7), n(e, B1.e8)]).toEqual([0, 200000, 200000]);
    expect(rule(e, B1.e6).isEditable(el(B1.e6, 0))).toBe(false);
  });

  it('with every amount 0 the whole-return check lists the section', () => {
    const e = pass({});
    e.modifyInternalJSON();
    expect(e.validateJSON(english).map((r) => r.err)).toContain(NO_INCOME);
    const with44AD = pass(ad(100000, 0, 0, 6000));
    with44AD.modifyInternalJSON();
    expect(with44AD.validateJSON(english).map((r) => r.err)).not.toContain(NO_INCOME);
  });
});

describe('section B1 mends and bad input', () => {
  const bp = (e: FormEngine) => {
    e.modifyInternalJSON();
    return ((e.generateReturnDocument()['ITR'] as Inputs)['ITR4'] as Inputs)['ScheduleBP'] as Inputs;
  };

  // Section 44ADA is not open to a family: figures stored in its block (an import, a pre-fill) are kept, keep
  // counting in E8 and in the checks, are written to the return, and the block, shown while it holds them, refuses them.
  const HUF_44ADA = text(B1.adaGroup, 1);
  it.each([
    ['an HUF with stored 44ADA figures', 'H', { ...ad(1000000, 0, 0, 60000), ...ada(1000000, 0, 0, 500000) }, 560000, true, 1000000, HUF_44ADA],
    ['an HUF without them', 'H', ad(1000000, 0, 0, 60000), 60000, false, undefined, ''],
    ['an individual with 44ADA figures', 'I', { ...ad(1000000, 0, 0, 60000), ...ada(1000000, 0, 0, 500000) }, 560000, true, 1000000, ''],
  ] as const)('%s: E8, the block shown, the receipts written and the refusal', (_, status, inputs, e8, shown, receipts, refusal) => {
    const e = pass(inputs, status);
    expect(Number(stored(e, B1.e8))).toBe(e8);
    expect(rule(e, B1.adaGroup).isAvailable(el(B1.adaGroup, ''))).toBe(shown);
    expect(onSave(e, B1.adaGroup)).toBe(refusal);
    const out = bp(e);
    expect((out['PersumptiveInc44ADA'] as Inputs | undefined)?.['GrsReceipt']).toBe(receipts);
    expect((out['PersumptiveInc44AE'] as Inputs)['IncChargeableUnderBus']).toBe(e8);
    e.modifyInternalJSON();
    expect(e.validateJSON(english).filter((r) => r.id === B1.adaGroup).map((r) => r.err)).toEqual(refusal ? [refusal] : []);
  });

  it("an HUF's 44ADA block hides again once its figures are removed", () => {
    const e = pass({ ...ad(1000000, 0, 0, 60000), ...ada(1000000, 0, 0, 500000) }, 'H');
    for (const id of [B1.e3a, B1.e3, B1.e4]) e.change(id, 0);
    e.change(B1.adaRows, []);
    expect(rule(e, B1.adaGroup).isAvailable(el(B1.adaGroup, ''))).toBe(false);
    expect(Number(stored(e, B1.e8))).toBe(60000);
  });

  it('a pre-filled E3 of 1,000,000 with E3a 800,000 stays after registration and is 800,000 in the prepared return', () => {
    const e = pass({ ...ada(800000, 0, 0, 400000), [B1.e3]: 1000000 });
    expect(Number(stored(e, B1.e3))).toBe(1000000);
    expect((bp(e)['PersumptiveInc44ADA'] as Inputs)['GrsReceipt']).toBe(800000);
  });

  it('an imported return with 44ADA receipts above 7,500,000 or a vehicle without income keeps its values and lists them', () => {
    const e = registerITR4('2026-07-15');
    const refusal = e.importReturn(JSON.stringify({
      ITR: {
        ITR4: {
          PersonalInfo: { AssesseeName: { SurNameOrOrgName: 'X' } },
          ScheduleBP: {
            NatOfBus44ADA: [{ CodeADA: '16001', NameOfBusiness: 'Law' }],
            PersumptiveInc44ADA: { GrsReceipt: 7600000, GrsTrnOverBank44ADA: 7600000, TotPersumptiveInc44ADA: 3800000 },
            NatOfBus44AE: [{ CodeAE: '11001', NameOfBusiness: 'Haulage' }],
            GoodsDtlsUs44AE: [v(12, 12)],
          },
        },
      },
    }));
    expect(refusal).toBe('');
    e.triggerAllFormulae();
    expect(stored(e, B1.e3a)).toBe(7600000);
    expect(stored(e, row(0, 'RegNumberGoodsCarriage'))).toBe('KA01AB0001');
    e.modifyInternalJSON();
    const listed = e.validateJSON(english);
    const at = (id: string) => listed.filter((r) => r.id === id);
    expect(at(B1.e3a).map((r) => r.err)).toEqual([text(B1.e3a)]);
    expect(at(row(0, 'PresumptiveIncome')).length).toBe(1);
    for (const r of [...at(B1.e3a), ...at(row(0, 'PresumptiveIncome'))]) expect(r.path).not.toBe('');
  });
});

describe('section B1: recomputing what a change reaches equals the whole pass', () => {
  const RETURNS: Array<[string, Inputs, string]> = [
    ['44AD, 44ADA and two carriages (individual)', { ...ad(1000000, 100000, 50000, 60000, 12000), ...ada(2000000, 0, 0, 1000000), ...vehicles(v(12, 12, 90000), v(13, 12, 156000)) }, 'I'],
    ['a firm paying its partners', { ...ad(23750000, 1000000, 250000, 1425000, 100000), ...vehicles(v(12, 12, 90000)), [B1.e6]: 50000 }, 'F'],
    ['an HUF (no 44ADA block)', { ...ad(500000, 0, 0, 30000), ...vehicles(v(3, 6, 45000)) }, 'H'],
  ];
  it.each(RETURNS)('%s', (_, inputs, status) => {
    const whole = pass(inputs, status).snapshot();
    for (const [id, value] of Object.entries(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = pass(rest, status);
      e.change(id, structuredClone(value));
      expect(e.snapshot(), `entering ${id} last`).toEqual(whole);
    }
  });
});
