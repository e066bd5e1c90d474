import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { isAddDisabled } from 'orvane-shared/lib/screens/table-rows';
import type { JTreeNode } from 'orvane-shared/lib/engine/types';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { buildChangeMapITR2, buildPartRuleMaps } from '../rules/change-map-itr2';
import { jTreeITR2, PART_FIELD_TABLES, PART_NAMES, staticMapITR2 } from './itr2-definition';

const nodes = (n: JTreeNode, out: JTreeNode[] = []) => {
  out.push(n);
  n.children.forEach((c) => nodes(c, out));
  return out;
};
const all = nodes(jTreeITR2).slice(1);
const rules = buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(new FormEngine({} as never), staticMapITR2)));

describe('ITR-2 definition', () => {
  it('gives every tree node but the root a table entry and a rule with all seven functions', () => {
    const missing = all.filter((n) => !staticMapITR2.has(n.mapId) || !rules.has(n.mapId)).map((n) => n.mapId);
    expect(missing).toEqual([]);
    for (const r of rules.values()) {
      for (const k of ['isMandatory', 'isEditable', 'isAvailable', 'Formula', 'changeValidation', 'saveValidation', 'EnumCondition'] as const) {
        expect(typeof r[k]).toBe('function');
      }
    }
  });

  it('keeps every id in one part table only, and each part map holds its table ids', () => {
    const seen = new Map<string, string>();
    for (const p of PART_NAMES) {
      for (const id of PART_FIELD_TABLES[p].keys()) {
        expect(seen.get(id), id).toBeUndefined();
        seen.set(id, p);
      }
    }
    expect(seen.size).toBe(staticMapITR2.size);
    const maps = buildPartRuleMaps(engineRuleContext(new FormEngine({} as never), staticMapITR2));
    for (const p of PART_NAMES) for (const id of PART_FIELD_TABLES[p].keys()) expect(maps[p].has(id), id).toBe(true);
  });

  it('has no cycle through AffectedIDs_Formula', () => {
    const state = new Map<string, 1 | 2>();
    const visit = (id: string, path: string[]): void => {
      if (state.get(id) === 2) return;
      if (state.get(id) === 1) throw new Error(`cycle: ${[...path, id].join(' -> ')}`);
      state.set(id, 1);
      for (const d of staticMapITR2.get(id)?.AffectedIDs_Formula ?? []) visit(d, [...path, id]);
      state.set(id, 2);
    };
    for (const id of staticMapITR2.keys()) visit(id, []);
  });

  it('writes the seven keys the return spells differently and no key for groups', () => {
    const tag = (id: string) => staticMapITR2.get(id)?.JSONTag;
    expect(tag('PartB_TI')).toBe('PartB-TI');
    expect(tag('ScheduleHP.PropertyDetails.IfLetOut')).toBe('ifLetOut');
    expect(tag('PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature')).toBe('clauseiv7provisio139iNature');
    expect(tag('ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.Slno')).toBe('slno');
    expect(tag('TaxPaid')).toBe('');
    expect(tag('ScheduleTDS2.ScheduleTDS2_Gr7')).toBe('');
    expect(tag('TaxPaid.TaxPaid_TE1')).toBe('NA_Dummy');
  });

  it('adds no segment for a group: the field under the TDS group is a row field of the table', () => {
    const group = all.find((n) => n.mapId === 'ScheduleTDS2.ScheduleTDS2_Gr7');
    expect(group?.jsonKey).toBe('');
    expect(group?.children.map((c) => c.mapId)).toContain('ScheduleTDS2.TDSOthThanSalaryDtls.PANofOtherPerson');
  });

  it('puts the five tax schedules under the taxes-paid page, each a top-level key of the return', () => {
    const page = jTreeITR2.children.find((n) => n.mapId === 'TaxPaid');
    expect(page?.jsonKey).toBe('');
    expect(page?.children.map((c) => c.mapId)).toEqual(['ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT']);
    expect(jTreeITR2.children).toHaveLength(42);
  });

  it.each([
    ['Schedule80GGC.Schedule80GGCDetails', 10, false],
    ['Schedule80GGC.Schedule80GGCDetails', 11, true],
    ['ScheduleAMTC.ScheduleAMTCDtls', 9, false],
    ['ScheduleAMTC.ScheduleAMTCDtls', 10, true],
    ['ScheduleS.Salaries', 500, false],
  ])('add on %s with %i rows refused: %s', (table, rows, refused) => {
    expect(isAddDisabled(staticMapITR2, table, rows)).toBe(refused);
  });

  const basic = (id: string, value: string) => {
    const m = staticMapITR2.get(getMapKey(id))!;
    return checkBasic(staticMapITR2, { name: id, value } as never, m.Pattern, m.DataType, m.Min, m.Max)[0];
  };

  it.each([
    ['PartA_GEN1.PersonalInfo.DOB', '0001-01-01', true],
    ['PartA_GEN1.PersonalInfo.DOB', '1980-02-30', true],
    ['PartA_GEN1.PersonalInfo.DOB', '01-01-1980', false],
    ['ScheduleS.Salaries.0.TANofEmployer', 'MUMA12345B', true],
    ['ScheduleS.Salaries.0.TANofEmployer', 'XYZA12345B', false],
    ['ScheduleTDS2.TDSOthThanSalaryDtls.0.TANOfDeductor', 'ZZZA12345B', false],
    ['ScheduleTCS.TCS.0.EmployerOrDeductorOrCollectTAN', 'SHLA12345B', true],
  ])('basic check of %s = %s passes: %s', (id, value, passes) => {
    expect(basic(id, value) === '').toBe(passes);
  });

  it('holds the 66 special-rate codes in the order of the code table and the 13 credit years', () => {
    const si = [...staticMapITR2.get('ScheduleSI.SplCodeRateTax.SecCode')!.Enum.keys()];
    expect(si).toHaveLength(66);
    expect(si.slice(0, 4)).toEqual(['1', '1A', '5AD1biip', '21']);
    expect(si.at(-1)).toBe('5BBH');
    const years = [...staticMapITR2.get('ScheduleAMTC.ScheduleAMTCDtls.AssYr')!.Enum.keys()];
    expect(years).toEqual(Array.from({ length: 13 }, (_, i) => `${2013 + i}-${String(14 + i).padStart(2, '0')}`));
  });

  it('prints the structural counts beside the expected ones', () => {
    const recs = [...staticMapITR2.values()];
    const byType = (t: string) => recs.filter((r) => r.DataType === t).length;
    const amounts = recs.filter((r) => r.DataType === 'integer' && r.Min === 0 && r.Max === 99999999999999).length;
    const signed = recs.filter((r) => r.Min === -99999999999999).length;
    const counts: Array<[string, number, number]> = [
      ['tree nodes', all.length + 1, 2218],
      ['records', recs.length, 2225],
      ['groups in the tree', all.filter((n) => /_Gr\d+$/.test(n.mapId)).length, 188],
      ['text elements', all.filter((n) => n.jsonKey === 'NA_Dummy').length, 37],
      ['pages with a route', all.filter((n) => n.relativeURL !== '').length, 139],
      ['integer', byType('integer'), 1081],
      ['string', byType('string'), 522],
      ['object', byType('object'), 501],
      ['array', byType('array'), 91],
      ['number', byType('number'), 30],
      ['fields with codes', recs.filter((r) => r.Enum.size > 0).length, 176],
      ['codes', recs.reduce((s, r) => s + r.Enum.size, 0), 7341],
      ['amounts 0..max', amounts, 855],
      ['signed amounts', signed, 119],
      ['JSONTag = last segment', [...staticMapITR2].filter(([id, r]) => r.JSONTag === id.split('.').at(-1)).length, 1984],
      ['limited tables', recs.filter((r) => r.DataType === 'array' && r.Max > 0).length, 10],
      ['FormulaType other than 0', recs.filter((r) => r.FormulaType !== 0).length, 21],
    ];
    console.log(counts.map(([k, got, want]) => `${k.padEnd(26)} ${String(got).padStart(6)} ${String(want).padStart(6)}`).join('\n'));
    expect(recs.filter((r) => r.DataType === 'array').length).toBe(91);
  });
});
