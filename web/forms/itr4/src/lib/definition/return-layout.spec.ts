// Import then export of an ITR-4 return through the tree: the 29 blocks in
// their order, the keys the return spells differently, and the 80G donees.
import { describe, expect, it } from 'vitest';
import { jTreeITR4, staticMapITR4 } from './itr4-definition';
import type { JTreeNode } from '../engine-api';
import { registerITR4 } from '../rules/engine-testing';

type Json = Record<string, unknown>;

const BLOCKS = [
  'Form_ITR4', 'CreationInfo', 'PersonalInfo', 'FilingStatus', 'Refund', 'ScheduleBP', 'IncomeDeductions', 'ScheduleEA10_13A',
  'TaxExmpIntIncDtls', 'LTCG112A', 'Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA',
  'Schedule80EEB', 'Schedule80G', 'Schedule80GGC', 'Schedule80U', 'TDSonSalaries', 'TDSonOthThanSals', 'ScheduleTDS3Dtls',
  'ScheduleTCS', 'ScheduleIT', 'TaxPaid', 'TaxComputation', 'Verification', 'TaxReturnPreparer',
];

const isPath = (k: string) => k.includes('.') && !k.startsWith('NA') && !k.startsWith('$');

/** A value that fits the field: its first code, or a number or text within its limits. */
function sample(id: string): unknown {
  const m = staticMapITR4.get(id)!;
  if (m.Enum.size) return [...m.Enum.keys()][0];
  if (m.DataType === 'integer' || m.DataType === 'number') return Math.max(m.Min, 7);
  return 'X';
}

/** Sets a value at a dotted JSON path, rows at index 0. */
function put(doc: Json, path: string, arrays: Set<string>, value: unknown): void {
  const parts = path.split('.');
  let cur: Json = doc;
  let sofar = '';
  parts.forEach((p, i) => {
    sofar = sofar ? `${sofar}.${p}` : p;
    if (i === parts.length - 1) {
      cur[p] = value;
      return;
    }
    if (arrays.has(sofar)) {
      const list = (cur[p] ??= [{}]) as Json[];
      cur = list[0];
    } else cur = (cur[p] ??= {}) as Json;
  });
}

/** A return with a value in every field the tree writes (one row per list), the 80G donees aside. */
function fullReturn(): Json {
  const arrays = new Set<string>();
  const leaves: Array<[string, string]> = [];
  const walk = (n: JTreeNode) => {
    const t = staticMapITR4.get(n.mapId)?.DataType;
    if (t === 'array' && isPath(n.jsonKey)) arrays.add(n.jsonKey);
    if (n.mapId.includes('Schedule80GAllinOne.DoneeWithPan')) return;
    if (n.children.length === 0 && isPath(n.jsonKey) && t !== 'array' && t !== 'object') leaves.push([n.mapId, n.jsonKey]);
    n.children.forEach(walk);
  };
  walk(jTreeITR4);
  const part: Json = {};
  for (const [id, key] of leaves) put(part, key, arrays, sample(id));
  return part;
}

const reversed = (o: Json): Json => Object.fromEntries(Object.entries(o).reverse());
const exported = (part: Json) => {
  const engine = registerITR4('2026-07-15');
  const refusal = engine.importReturn(JSON.stringify({ ITR: { ITR4: part } }));
  expect(refusal).toBe('');
  return { engine, out: (engine.generateReturnDocument()['ITR'] as Json)['ITR4'] as Json };
};

describe('ITR-4 return layout', () => {
  it('keeps every value and writes the 29 blocks in the return order, whatever order they came in', () => {
    const part = fullReturn();
    part['Schedule80G'] = { Don100Percent: { DoneeWithPan: [{ DoneePAN: 'AAAPA1234A', DoneeWithPanName: 'D', DonationAmt: 5 }] } };
    const { out, engine } = exported(reversed(part));
    expect(Object.keys(out)).toEqual(BLOCKS);
    const taxesPaid = (out['TaxPaid'] as Json)['TaxesPaid'] as Json;
    expect(Object.keys(taxesPaid)).toEqual(['TotalTaxesPaid', 'TCS', 'AdvanceTax', 'SelfAssessmentTax', 'TDS']);
    const { Schedule80G: _g, ...rest } = part;
    const { Schedule80G: _h, ...outRest } = out;
    expect(outRest).toEqual(rest);
    // The exported text carries the creation block first.
    engine.modifyInternalJSON();
    expect(Object.keys(JSON.parse(engine.sealedReturnText()).ITR.ITR4)[0]).toBe('CreationInfo');
  });

  it('crosses the seventh-proviso amounts and spells the clause (iv) keys and the house type in lower case', () => {
    const { engine, out } = exported({
      FilingStatus: { AmtSeventhProvisio139i: 12000000, AmtSeventhProvisio139iii: 150000, clauseiv7provisio139i: 'Y', clauseiv7provisio139iDtls: [{ clauseiv7provisio139iNature: '3', clauseiv7provisio139iAmount: 30000 }] },
      IncomeDeductions: { PropertyDetails: [{ ifLetOut: 'L' }] },
    });
    const sp = 'Personal_Information.FilingStatus.SeventhProvisio139Details.';
    expect(engine.record.getJsonDataByKey(sp + 'AmtSeventhProvisio139iii')).toBe(12000000);
    expect(engine.record.getJsonDataByKey(sp + 'AmtSeventhProvisio139i')).toBe(150000);
    expect(engine.record.getJsonDataByKey(sp + 'Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount')).toBe(30000);
    expect(engine.record.getJsonDataByKey('Gross_Total_Income.Income_From_HP.PropertyDetails.0.IfLetOut')).toBe('L');
    expect((out['FilingStatus'] as Json)['AmtSeventhProvisio139i']).toBe(12000000);
    expect((out['IncomeDeductions'] as Json)['PropertyDetails']).toEqual([{ ifLetOut: 'L' }]);
  });

  it('reads two of three properties, the refund into both fields and the 57(iia) deduction into every other-source row', () => {
    const { engine } = exported({
      IncomeDeductions: {
        PropertyDetails: [{ HPSNo: 1 }, { HPSNo: 2 }, { HPSNo: 3 }],
        OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: 90000 }, { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 10 }] },
        DeductionUs57iia: 15000,
      },
      Refund: { RefundDue: 4560 },
    });
    expect(engine.record.getJsonDataByKey('Gross_Total_Income.Income_From_HP.PropertyDetails')).toHaveLength(2);
    expect(engine.record.getJsonDataByKey('Personal_Information.RefundDue')).toBe(4560);
    expect(engine.record.getJsonDataByKey('TaxSummaryDetails.Amount_Payable.Refund')).toBe(4560);
    for (const i of [0, 1]) expect(engine.record.getJsonDataByKey(`Gross_Total_Income.Income_From_OS.OthersIncDtlsOthSrc.${i}.DeductionUs57iia_Dummy1`)).toBe(15000);
  });

  it('splits the donees by type on export and joins them, 100N first, on import', () => {
    const engine = registerITR4('2026-07-15');
    const T = 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan';
    ['50N', '100N', '50N'].forEach((type, i) => {
      engine.record.setJsonDataByKey(`${T}.${i}.DonationType_Dummy1`, type);
      engine.record.setJsonDataByKey(`${T}.${i}.DoneeWithPanName`, `Donee ${i}`);
      engine.record.setJsonDataByKey(`${T}.${i}.GrpAmt.DonationAmtOtherMode`, 1000 * (i + 1));
    });
    const out = (engine.generateReturnDocument()['ITR'] as Json)['ITR4'] as Json;
    const g = out['Schedule80G'] as Record<string, { DoneeWithPan: Json[] }>;
    expect(Object.keys(g)).toEqual(['Don50PercentNoApprReqd', 'Don100Percent']);
    expect(g['Don50PercentNoApprReqd'].DoneeWithPan.map((d) => d['DoneeWithPanName'])).toEqual(['Donee 0', 'Donee 2']);
    expect(g['Don100Percent'].DoneeWithPan).toEqual([{ DoneeWithPanName: 'Donee 1', DonationAmtOtherMode: 2000 }]);
    const back = registerITR4('2026-07-15');
    back.importReturn(JSON.stringify({ ITR: { ITR4: out } }));
    expect(back.record.getJsonDataByKey(`${T}.0.DonationType_Dummy1`)).toBe('100N');
    expect(back.record.getJsonDataByKey(`${T}.0.GrpAmt.DonationAmtOtherMode`)).toBe(2000);
    expect(back.record.getJsonDataByKey(`${T}.1.DoneeWithPanName`)).toBe('Donee 0');
  });

  it('writes no display-only value, and no preparer block for a return without a preparer', () => {
    const engine = registerITR4('2026-07-15');
    engine.record.setJsonDataByKey('Total_Tax_Liability.Computatin_of_Tax.IntrstPayUs234A', 500);
    engine.record.setJsonDataByKey('TaxSummaryDetails.Calculation_Taxable_Income.GTI_Summary.IncomeOthSrc', 9);
    engine.record.setJsonDataByKey('TaxReturnPreparer.ReImbFrmGov', 0);
    engine.modifyInternalJSON();
    const out = (engine.generateReturnDocument()['ITR'] as Json)['ITR4'] as Json;
    expect(JSON.stringify(out)).not.toContain('IncomeOthSrc":9');
    expect(out['TaxComputation']).not.toHaveProperty('IntrstPayUs234A');
    expect(out).not.toHaveProperty('TaxReturnPreparer');
  });
});
