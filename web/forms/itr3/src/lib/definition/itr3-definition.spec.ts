import type { JTreeNode } from 'orvane-shared/lib/engine/types';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
// The rule map fills the table's dependency lists from the rules' reads.
import '../rules/field-reads';
import { DETACHED_GROUPS } from './part-tables';
import { jTreeITR3, KEY_FIELD_TABLES, keyOf, SCHEDULE_KEYS, staticMapITR3, TREE_ORDER } from './itr3-definition';

function walk(node: JTreeNode, visit: (n: JTreeNode, keyedAncestor: string, depth: number) => void, anc = '', depth = 0): void {
  for (const c of node.children) {
    visit(c, anc, depth + 1);
    walk(c, visit, c.jsonKey === '' ? anc : c.mapId, depth + 1);
  }
}

describe('ITR-3 field tree and field table', () => {
  // Field counts of the keys built so far; the others are still empty.
  const COUNTS: Array<[string, number]> = [
    ['PartA_GEN', 8], ['PartA_GEN1', 148], ['PartA_GEN2', 45], ['Form_ITR3', 6], ['CreationInfo', 7], ['Verification', 8],
    ['TaxReturnPreparer', 4], ['PartA_139_8A', 1], ['PartB_ATI', 2], ['TaxPaid', 1], ['ScheduleTDS1', 8], ['ScheduleTDS2', 28],
    ['ScheduleTDS3', 23], ['ScheduleTCS', 17], ['ScheduleIT', 7], ['ScheduleTPSA', 15],
    ['ScheduleDPM', 86], ['ScheduleDOA', 118], ['ScheduleDPMDOA', 2], ['ScheduleDEP', 17], ['ScheduleDCG', 17], ['ScheduleESR', 52],
    ['ITR3ScheduleUD', 22], ['Schedule10AA', 8], ['ScheduleIF', 15], ['ScheduleSPI', 8],
    ['ScheduleSI', 11], ['ScheduleAMT', 11], ['ScheduleAMTC', 22], ['Schedule5A2014', 32], ['ScheduleESOP', 74],
    ['Schedule80C', 5], ['Schedule80D', 43], ['Schedule80DD', 11], ['Schedule80U', 8], ['Schedule80E', 10], ['Schedule80EE', 10], ['Schedule80EEA', 11], ['Schedule80EEB', 11],
    ['ITR3ScheduleBP', 155], ['ScheduleFSI', 41], ['ScheduleTR1', 17], ['ScheduleFA', 141], ['ScheduleAL', 52], ['ScheduleCYLA', 107], ['ScheduleBFLA', 102], ['ScheduleCFL', 216], ['ScheduleVIA', 113], ['PartB_TI', 45], ['PartB_TTI', 70],
    ['Schedule80G', 87], ['Schedule80GGA', 18], ['Schedule80GGC', 15], ['Schedule80RA', 17], ['Schedule80_IA', 7], ['Schedule80_IB', 19], ['Schedule80_IC', 37],
  ];
  it.each(COUNTS)('%s holds %i ids, each beginning with the key', (key, n) => {
    const table = KEY_FIELD_TABLES[key as (typeof SCHEDULE_KEYS)[number]];
    expect(table.size).toBe(n);
    for (const id of table.keys()) expect(keyOf(id)).toBe(key);
  });

  it('has 74 keys, no id twice, and the merged table is their union', () => {
    expect(SCHEDULE_KEYS.length).toBe(74);
    expect(new Set(SCHEDULE_KEYS).size).toBe(74);
    const total = SCHEDULE_KEYS.reduce((s, k) => s + KEY_FIELD_TABLES[k].size, 0);
    expect(staticMapITR3.size).toBe(total);
  });

  it('keeps the tree invariants the formula walk relies on', () => {
    const inTree = new Set<string>();
    const groups: string[] = [];
    walk(jTreeITR3, (n, anc) => {
      inTree.add(n.mapId);
      const meta = staticMapITR3.get(n.mapId);
      // 1. a table entry whose JSONTag is the node's key
      expect(meta, n.mapId).toBeDefined();
      expect(meta!.JSONTag).toBe(n.jsonKey);
      // 2. the nearest keyed ancestor's id is a prefix
      if (n.jsonKey !== '' && anc !== '') expect(n.mapId.startsWith(`${anc}.`), n.mapId).toBe(true);
      if (n.jsonKey === '') groups.push(n.mapId);
      // group ids have two segments (or are a family root); text values end in _TE<n>
      if (n.jsonKey === '') expect(n.mapId.split('.').length <= 2).toBe(true);
      if (n.jsonKey === 'NA_Dummy') expect(n.mapId).toMatch(/_TE\d+$/);
    });
    // 3. a group's id occurs inside no other id
    const ids = [...staticMapITR3.keys()];
    const valueIds = ids.filter((id) => staticMapITR3.get(id)!.JSONTag !== '');
    for (const g of groups) expect(valueIds.filter((id) => id.startsWith(`${g}.`))).toEqual([]);
    // 4. only the updated-return groups lack a node
    expect(ids.filter((id) => !inTree.has(id))).toEqual(DETACHED_GROUPS.map(([id]) => id));
  });

  it('writes the JSON names that differ from the id', () => {
    const renamed = [...staticMapITR3].filter(([id, m]) => m.JSONTag !== '' && m.JSONTag !== 'NA_Dummy' && m.JSONTag !== id.split('.').pop());
    expect(Object.fromEntries(renamed.map(([id, m]) => [id, m.JSONTag]))).toEqual({
      'PartA_GEN2.AuditInfo.BiiDetails.P44AD': '44AD',
      'ITR3ScheduleBP.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls.P115BBH': '115BBH',
      'ITR3ScheduleBP.BusinessIncOthThanSpec.ExpDebToPLOthHeadDtls.P115BBH': '115BBH',
      'PartA_GEN2.AuditInfo.BiiDetails.P44ADA': '44ADA',
      'PartA_GEN2.AuditInfo.BiiDetails.P44AE': '44AE',
      'PartA_GEN2.AuditInfo.BiiDetails.P44BB': '44BB',
      'PartA_GEN1.FilingStatus.Clauseiv7provisio139i': 'clauseiv7provisio139i',
      'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls': 'clauseiv7provisio139iDtls',
      'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature': 'clauseiv7provisio139iNature',
      'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount': 'clauseiv7provisio139iAmount',
      'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.Slno': 'slno',
      'ScheduleHP.PropertyDetails.IfLetOut': 'ifLetOut',
      'PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.YldFinisProd': 'yldFinisProd',
      PartB_TI: 'PartB-TI',
    });
  });

  it('places the screen families: Part A General and Tax Paid hold their keys, in tree order', () => {
    const top = jTreeITR3.children.map((n) => n.mapId);
    expect(top).toEqual(TREE_ORDER.filter((k) => top.includes(k)));
    const child = (id: string) => jTreeITR3.children.find((n) => n.mapId === id)!;
    expect(child('PartA_GEN').children.map((n) => n.mapId)).toEqual(['PartA_GEN1', 'PartA_GEN2']);
    expect(child('TaxPaid').children.map((n) => n.mapId)).toEqual(['ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT']);
    expect(child('PartA_GEN').relativeURL).toBe('parta_gen');
    expect(child('TaxPaid').relativeURL).toBe('taxpaid');
  });

  it('takes each label from its own column: no label holds a column separator', () => {
    expect([...staticMapITR3].filter(([, m]) => m.FieldName.includes('|')).map(([id]) => id)).toEqual([]);
    const code = staticMapITR3.get('PartA_GEN2.NatOfBus.NatureOfBusiness.Code')!;
    expect(code.FieldName).toBe('Code');
    expect(code.Enum.size).toBe(357);
    expect(code.Enum.get('09029')).toBe('09029-Commission Agents');
  });

  it('lists in AffectedIDs_Formula every field a formula declares it reads, and only fields of the table', () => {
    for (const r of allReads('ITR3')) {
      for (const [dependent, sources] of Object.entries(r.formula)) {
        for (const src of sources) {
          if (!staticMapITR3.has(src)) continue; // a schedule not built yet
          expect(staticMapITR3.get(src)!.AffectedIDs_Formula, `${src} -> ${dependent}`).toContain(dependent);
        }
      }
    }
  });
});
