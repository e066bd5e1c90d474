// The specs every form with the scrip schedules runs: a table of rows as a
// CSV file brings them in (computed columns empty or stale), recomputed the
// way an import does it (the rows in one pass, then what they feed), with the
// cells computed one by one, and by a whole-return pass: all agree cell for cell.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { LookupTables } from '../../engine/lookups';

type Row = Record<string, unknown>;

export const S112A_ROWS = 'Schedule112A.Schedule112ADtls';
export const S115AD_ROWS = 'Schedule115AD.Schedule115ADDtls';
const FS = 'PartA_GEN1.FilingStatus';
const RESIDENT = { [`${FS}.ResidentialStatus`]: 'RES' };
const FOREIGN_INVESTOR = { [`${FS}.ResidentialStatus`]: 'NRI', [`${FS}.FiiFpiFlag`]: 'Y' };
const BENEFIT_115H = { 'PartA_GEN1.PersonalInfo.Status': 'I', [`${FS}.ResidentialStatus`]: 'RES', [`${FS}.BenefitUs115HFlg`]: 'Y' };

export const KNOWN_ISIN = 'INE002A01018';
export const SCRIP_LOOKUPS = LookupTables.fromData({
  pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: {}, isin: { [KNOWN_ISIN]: 'RELIANCE INDUSTRIES LIMITED' },
});

/** A file's row: every column present, the computed ones 0 unless given. */
const fileRow = (lowerColumn: string, x: Row): Row => ({
  ShareOnOrBefore: 'BE', ISINCode: KNOWN_ISIN, ShareUnitName: '', NumSharesUnits: 0, SalePricePerShareUnit: 0, TotSaleValue: 0,
  CostAcqWithoutIndx: 0, AcquisitionCost: 0, [lowerColumn]: 0, FairMktValuePerShareunit: 0, TotFairMktValueCapAst: 0,
  ExpExclCnctTransfer: 0, TotalDeductions: 0, Balance: 0, ...x,
});

/** Rows of every kind the cells' formulas tell apart. */
export function scripFileRows(lowerColumn: string): Row[] {
  const row = (x: Row) => fileRow(lowerColumn, x);
  return [
    // four-decimal prices: the products are rounded to whole rupees
    row({ NumSharesUnits: 37, SalePricePerShareUnit: 1234.5678, AcquisitionCost: 30000, FairMktValuePerShareunit: 987.1234, ExpExclCnctTransfer: 12 }),
    row({ ISINCode: 'INE999Z01011', ShareUnitName: 'TYPED NAME', NumSharesUnits: 10, SalePricePerShareUnit: 150, AcquisitionCost: 900, FairMktValuePerShareunit: 200 }),
    // left from an "AE" row: both cleared
    row({ ISINCode: 'INNOTREQUIRD', ShareUnitName: 'CONSOLIDATED', NumSharesUnits: 5, SalePricePerShareUnit: 10, AcquisitionCost: 100 }),
    // a fraction in a whole-rupee column (a draft's row): the columns it feeds are written as whole rupees
    row({ NumSharesUnits: 100, SalePricePerShareUnit: 250.5, AcquisitionCost: 40000, FairMktValuePerShareunit: 200, ExpExclCnctTransfer: 100.5 }),
    // "AE": per-unit figures zeroed, the sale value kept as given
    row({ ShareOnOrBefore: 'AE', ISINCode: 'INE000000002', ShareUnitName: 'Scrip B', NumSharesUnits: 4, SalePricePerShareUnit: 250, TotSaleValue: 40000, AcquisitionCost: 1200, FairMktValuePerShareunit: 9 }),
    // stale computed columns are computed afresh
    row({ NumSharesUnits: 3, SalePricePerShareUnit: 99.99, AcquisitionCost: 50, TotSaleValue: 7, TotalDeductions: 8, Balance: 999, [lowerColumn]: 4 }),
    // no category: the ISIN and name are cleared
    row({ ShareOnOrBefore: '', ISINCode: 'INE000000003', ShareUnitName: 'Scrip C', TotSaleValue: 500, AcquisitionCost: 100 }),
  ];
}

export interface ScripRowsCase {
  /** What the return holds before the import (computed first). */
  before: Row;
  table: string;
  /**
   * Whether a whole-return pass leaves the same: not for a schedule not shown,
   * whose typed cells the whole pass removes too while an import keeps them.
   */
  asWhole: boolean;
}

export const SCRIP_ROWS_CASES: Array<[string, ScripRowsCase]> = [
  ['a resident\'s Schedule 112A', { before: RESIDENT, table: S112A_ROWS, asWhole: true }],
  ['Schedule 115AD of a foreign investor (balances rounded)', { before: FOREIGN_INVESTOR, table: S115AD_ROWS, asWhole: true }],
  ['Schedule 112A while Schedule 115AD holds rows with a category (both shown)', {
    before: { ...BENEFIT_115H, [S115AD_ROWS]: [{ ShareOnOrBefore: 'AE', TotSaleValue: 1000, AcquisitionCost: 10 }] }, table: S112A_ROWS, asWhole: true,
  }],
  ['Schedule 112A of a foreign investor (not shown: the computed cells are removed)', { before: FOREIGN_INVESTOR, table: S112A_ROWS, asWhole: false }],
];

/**
 * A case recomputed as an import does it (`ran`: the rows went through the
 * table's one pass), as the same import does it with the table's cells
 * computed one by one, and by a whole-return pass.
 */
export function importThreeWays(register: () => FormEngine, c: ScripRowsCase, rows: Row[]) {
  const load = () => {
    const engine = register();
    for (const [id, v] of Object.entries(c.before)) engine.record.setJsonDataByKey(id, structuredClone(v));
    engine.triggerAllFormulae();
    engine.record.setJsonDataByKey(c.table, structuredClone(rows));
    return engine;
  };
  const imported = load();
  const ran = imported.recomputeTable(c.table, true);
  const cellByCell = load();
  const rule = cellByCell.rules.get(c.table)!;
  const pass = rule.RowsFormula;
  delete rule.RowsFormula;
  cellByCell.recomputeTable(c.table, true);
  rule.RowsFormula = pass;
  const whole = load();
  whole.triggerAllFormulae();
  return {
    ran,
    rows: imported.record.getJsonDataByKey(c.table) as Row[],
    imported: imported.record.internalJson,
    cellByCell: cellByCell.record.internalJson,
    whole: whole.record.internalJson,
  };
}

/** The specs of a form's scrip tables imported at once; `lowerColumn` is column 9's name. */
export function scripRowsPassSpecs(register: () => FormEngine, lowerColumn: string): void {
  const rows = scripFileRows(lowerColumn);
  // Each case registers the form three times and computes whole returns: slow on a loaded machine.
  const SLOW = 60_000;
  describe('Schedules 112A and 115AD: an imported table computed in one pass', () => {
    it.each(SCRIP_ROWS_CASES)('%s: as the cells one by one and the whole-return pass leave it', (_n, c) => {
      const { ran, imported, cellByCell, whole } = importThreeWays(register, c, rows);
      expect(ran).toBe(true);
      expect(imported).toEqual(cellByCell);
      if (c.asWhole) expect(imported).toEqual(whole);
    }, SLOW);

    it('computes the rows, and removes their computed cells where the schedule is not shown', () => {
      const [shown, hidden] = [SCRIP_ROWS_CASES[0][1], SCRIP_ROWS_CASES.find(([, c]) => !c.asWhole)![1]];
      const computed = importThreeWays(register, shown, rows).rows;
      // 37 units at 1,234.5678 sell for 45,679; at 987.1234 they were worth 36,524 on 31 January 2018
      expect(computed[0]).toMatchObject({ TotSaleValue: 45679, TotFairMktValueCapAst: 36524, [lowerColumn]: 36524, CostAcqWithoutIndx: 36524, TotalDeductions: 36536, Balance: 9143 });
      expect(computed[2]['ISINCode']).toBeUndefined();
      expect(computed[4]).toMatchObject({ ISINCode: 'INNOTREQUIRD', NumSharesUnits: 0, SalePricePerShareUnit: 0, TotSaleValue: 40000, Balance: 38800 });
      // the name is computed on the page only, and stays
      expect(importThreeWays(register, hidden, rows).rows[0]).toEqual({ ShareOnOrBefore: 'BE', ShareUnitName: '', AcquisitionCost: 30000, ExpExclCnctTransfer: 12 });
    }, SLOW);

    it('leaves the rows to the engine cell by cell while the page holds a value under the table, or the list holds other than rows', () => {
      const engine = register();
      engine.record.setJsonDataByKey(S112A_ROWS, structuredClone(rows));
      engine.pageValues.set(`${S112A_ROWS}.0.NumSharesUnits`, '5');
      expect(engine.recomputeTable(S112A_ROWS, true)).toBe(false);
      engine.pageValues.clear();
      engine.record.setJsonDataByKey(S112A_ROWS, [...structuredClone(rows), 'not a row']);
      expect(engine.recomputeTable(S112A_ROWS, true)).toBe(false);
      expect(engine.record.getJsonDataByKey(`${S112A_ROWS}.0.TotSaleValue`)).toBe(45679);
    }, SLOW);
  });
}
