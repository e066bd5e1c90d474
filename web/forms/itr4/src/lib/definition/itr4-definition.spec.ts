import { describe, expect, it } from 'vitest';
import { jTreeITR4, fieldIdsOf, SECTION_NAMES, staticMapITR4, SECTION_TABLES } from './itr4-definition';
import type { JTreeNode } from '../engine-api';
import { registerITR4 } from '../rules/engine-testing';

function nodes(n: JTreeNode, out: JTreeNode[] = []): JTreeNode[] {
  out.push(n);
  n.children.forEach((c) => nodes(c, out));
  return out;
}
const all = nodes(jTreeITR4);
const fields = all.slice(1);
const count = <T>(xs: T[], key: (x: T) => string) => xs.reduce<Record<string, number>>((m, x) => ((m[key(x)] = (m[key(x)] ?? 0) + 1), m), {});

describe('ITR-4 tree and field table', () => {
  it('has one record and one node per field, sections in the return order', () => {
    const sizes = Object.fromEntries(SECTION_NAMES.map((s) => [s, fieldIdsOf(s).length]));
    console.log('ITR-4 section sizes', sizes, 'nodes', all.length);
    expect(jTreeITR4.children.map((c) => c.mapId)).toEqual([...SECTION_NAMES]);
    expect(staticMapITR4.size).toBe(fields.length);
    expect(new Set(fields.map((f) => f.mapId)).size).toBe(fields.length);
    for (const f of fields) expect([f.mapId, staticMapITR4.get(f.mapId)?.JSONTag]).toEqual([f.mapId, f.jsonKey]);
    for (const s of SECTION_NAMES) for (const id of SECTION_TABLES[s].keys()) expect(id === s || id.startsWith(s + '.')).toBe(true);
  });

  it('counts node kinds, types and the limits of the lists', () => {
    const kind = (k: string) => (k === '' ? 'root' : k.startsWith('$') ? '$' : k.startsWith('NA') ? k : k.includes('.') ? 'path' : 'bare');
    console.log('ITR-4 node kinds', count(all, (n) => kind(n.jsonKey)), 'types', count(fields, (n) => staticMapITR4.get(n.mapId)!.DataType));
    const arrays = fields.filter((n) => staticMapITR4.get(n.mapId)!.DataType === 'array');
    expect(arrays).toHaveLength(33);
    const limit = (id: string) => [staticMapITR4.get(id)!.Min, staticMapITR4.get(id)!.Max];
    expect(limit('Gross_Total_Income.Income_From_HP.PropertyDetails')).toEqual([0, 2]);
    expect(limit('Personal_Information.FilingStatus.SeventhProvisio139Details.Clauseiv7provisio139iDtls')).toEqual([0, 4]);
    expect(limit('Gross_Total_Income.Income_From_BP.P44AEObject.GoodsDtlsUs44AE')).toEqual([0, 10]);
    expect(limit('Tax_Paid.ScheduleIT.TaxPayment')).toEqual([1, 0]);
    expect(limit('Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan')).toEqual([1, 0]);
  });

  it('gives every field a rule, and the formula links have no cycle', () => {
    const engine = registerITR4('2026-07-15');
    for (const f of fields) expect([f.mapId, engine.rules.has(f.mapId)]).toEqual([f.mapId, true]);
    expect(engine.rules.size).toBe(staticMapITR4.size);
    const seen = new Map<string, number>();
    const visit = (id: string, path: string[]): void => {
      if (path.includes(id)) throw new Error(`formula cycle: ${[...path, id].join(' -> ')}`);
      if (seen.get(id) === 2) return;
      for (const d of staticMapITR4.get(id)?.AffectedIDs_Formula ?? []) visit(d, [...path, id]);
      seen.set(id, 2);
    };
    for (const id of staticMapITR4.keys()) visit(id, []);
  });
});
