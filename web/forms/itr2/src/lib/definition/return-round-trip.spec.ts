import { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { buildChangeMapITR2, buildPartRuleMaps } from '../rules/change-map-itr2';
import { fullReturn, REMOVED_BY_RULES } from './full-return';
import { jTreeITR2, PART_NAMES, staticMapITR2 } from './itr2-definition';

const SETTINGS = { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 1 } };

function registered(): FormEngine {
  const engine = new FormEngine(SETTINGS as never, () => new Date('2026-06-15T10:00:00'));
  const rules = buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(engine, staticMapITR2)));
  engine.register({ formId: 'ITR2', model: 'schema', tree: jTreeITR2, fields: staticMapITR2, rules });
  return engine;
}

/**
 * A member the rules decide: computed from other members, or left out
 * because the return's other answers make it unavailable.
 */
function derived(engine: FormEngine, path: string): boolean {
  // Rules are keyed by field id; the return spells Part B-TI's key with a hyphen.
  const id = path.replace(/^PartB-TI\./, 'PartB_TI.');
  const segs = id.split('.');
  return segs.some((_, i) => {
    const at = segs.slice(0, i + 1).join('.');
    const rule = engine.rules.get(getMapKey(at));
    if (!rule) return false;
    const elem = { id: at, name: at, value: engine.record.getJsonDataByKey(at) as string };
    return !rule.isAvailable(elem) || (at === id && rule.Formula(elem) !== undefined);
  });
}

/** Leaf values by JSON path ("A.B.0.C"). */
function leaves(v: unknown, path = '', out = new Map<string, unknown>()): Map<string, unknown> {
  if (Array.isArray(v)) v.forEach((x, i) => leaves(x, `${path}.${i}`, out));
  else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) leaves(x, path ? `${path}.${k}` : k, out);
  else out.set(path, v);
  return out;
}

const partOf = (doc: string) => (JSON.parse(doc) as { ITR: { ITR2: JsonObject } }).ITR.ITR2;
const withoutCreation = (p: JsonObject) => {
  const { CreationInfo: _c, ...rest } = p;
  return rest;
};

describe('ITR-2 return import and export', () => {
  const input = fullReturn();
  const inPart = (input['ITR'] as JsonObject)['ITR2'] as JsonObject;

  it('touches every part of the return that writes JSON', () => {
    const written = PART_NAMES.filter((p) => !['TaxPaid', 'PartB_ATI', 'PartA_139_8A'].includes(p));
    expect(Object.keys(inPart).sort()).toEqual(written.map((p) => (p === 'PartB_TI' ? 'PartB-TI' : p)).sort());
  });

  it('keeps every value through import and export, in the return order', () => {
    const engine = registered();
    expect(engine.importReturn(JSON.stringify(input))).toBe('');
    expect(engine.record.getJsonDataByKey('ScheduleHP.PropertyDetails.0.IfLetOut')).toBe(
      ((inPart['ScheduleHP'] as JsonObject)['PropertyDetails'] as JsonObject[])[0]['ifLetOut'],
    );
    expect(engine.record.part['PartB_TI']).toBeDefined();
    const out = partOf(engine.exportReturn());
    const got = leaves(out);
    // The start hooks of two pages recompute these from their sources (the 57 deduction and the totals
    // that include it, the relief summary).
    const hooked =
      /^(ScheduleOS\.IncOthThanOwnRaceHorse\.Deductions\.(IntExp57|TotDeductions)|ScheduleOS\.IncOthThanOwnRaceHorse\.BalanceNoRaceHorse|ScheduleOS\.(TotOthSrcNoRaceHorse|IncChargeable)$|ScheduleTR1\.ScheduleTR\.)/;
    const lost = [...leaves(withoutCreation(inPart))].filter(
      ([k, v]) =>
        !/^(Form_ITR2\.|Verification\.Date)/.test(k) && !hooked.test(k) && !REMOVED_BY_RULES.test(k) && !derived(engine, k) && got.get(k) !== v,
    );
    // The export's clean-up may drop members that are empty or zero; none here is.
    expect(lost).toEqual([]);
    const order = Object.keys(out);
    expect(order.slice(0, 3)).toEqual(['CreationInfo', 'Form_ITR2', 'PartA_GEN1']);
    expect(order.indexOf('PartB-TI')).toBeLessThan(order.indexOf('PartB_TTI'));
    expect(order.at(-1)).toBe('ScheduleESOP');
  });

  it('fills 66 special-rate rows in code order and 13 credit rows sorted by year on import', () => {
    const engine = registered();
    engine.importReturn(JSON.stringify(input));
    const si = engine.record.getJsonDataByKey('ScheduleSI.SplCodeRateTax') as JsonObject[];
    expect(si.map((r) => r['SecCode'])).toEqual([...staticMapITR2.get('ScheduleSI.SplCodeRateTax.SecCode')!.Enum.keys()]);
    const amtc = engine.record.getJsonDataByKey('ScheduleAMTC.ScheduleAMTCDtls') as JsonObject[];
    expect(amtc.map((r) => r['AssYr'])).toEqual([...staticMapITR2.get('ScheduleAMTC.ScheduleAMTCDtls.AssYr')!.Enum.keys()]);
  });

  it('changes nothing but the creation block on a second round trip', () => {
    const first = registered();
    first.importReturn(JSON.stringify(input));
    const once = first.exportReturn();
    const second = registered();
    second.importReturn(once);
    expect(withoutCreation(partOf(second.exportReturn()))).toEqual(withoutCreation(partOf(once)));
  });

  it.each([
    ['a __proto__ key', JSON.parse('{"ScheduleS":{"__proto__":{"polluted":1},"TotalGrossSalary":5},"__proto__":{"x":1}}')],
    ['a list where a record is expected', { PartA_GEN1: [1, 2], ScheduleS: { TotalGrossSalary: 5 } }],
    ['a text where a list is expected', { ScheduleS: { Salaries: 'not a list', TotalGrossSalary: 5 } }],
  ])('refuses %s without a throw and stays usable', (_what, part) => {
    const engine = registered();
    expect(() => engine.importReturn(JSON.stringify({ ITR: { ITR2: part } }))).not.toThrow();
    expect(({} as Record<string, unknown>)['polluted']).toBeUndefined();
    expect(Array.isArray(engine.record.getJsonDataByKey('ScheduleS.Salaries') ?? [])).toBe(true);
    engine.record.setJsonDataByKey('ScheduleS.TotalGrossSalary', 7);
    expect(() => engine.exportReturn()).not.toThrow();
    expect(partOf(engine.exportReturn())['ScheduleS']).toMatchObject({ TotalGrossSalary: 7 });
  });
});
