// The computed cells of a scrip row (112A, 115AD), each by its own row alone.
// The engine runs them one cell at a time as the cells' formulas; a table
// brought in at once (a CSV file of thousands of rows) runs them over the
// stored row objects in one pass, `scripRowsFormula`, with the same results:
// the gate asked once, each row's figures read once, typed writes.
import { toDecimal, toInteger, typedRead } from '../../engine/record';
import { FORMULA_DELETE, FormulaType, type FieldTable, type RowsFormula } from '../../engine/types';
import { CONSOLIDATED, ISIN_NOT_REQUIRED, scripRow, type ScripInput, type ScripResult, type ScripRounding } from '../../schedules/capital-gains';
import { num, str } from '../rule-kit';

/** A row as its computed cells read it. */
export interface ScripRowView {
  /** A cell as text ("" when empty). */
  text(cell: string): string;
  input(): ScripInput;
  /** The columns of the row's figures as they stand. */
  result(): ScripResult;
}

export interface ScripRowCell {
  cell: string;
  /** The cells of its own row it reads. */
  reads: readonly string[];
  /** A value, FORMULA_DELETE, or undefined (left as it is). `issuer` is the ISIN lookup ("" when unknown). */
  formula(row: ScripRowView, issuer: (isin: string) => string): unknown;
}

export const SCRIP_INPUTS = ['ShareOnOrBefore', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'AcquisitionCost', 'FairMktValuePerShareunit', 'ExpExclCnctTransfer'];

const clearIfStored = (stored: string) => (stored !== '' ? FORMULA_DELETE : undefined);

/**
 * The computed cells of a row in an order where each comes after the cells it
 * reads; `lowerColumn` is column 9's name.
 */
export function scripRowCells(lowerColumn: string): ScripRowCell[] {
  const category = (row: ScripRowView) => row.text('ShareOnOrBefore');
  const zeroAfter = (cell: string): ScripRowCell => ({
    cell,
    reads: ['ShareOnOrBefore'],
    formula: (row) => (category(row) === 'AE' ? 0 : undefined),
  });
  const column = (cell: string, key: keyof ScripResult): ScripRowCell => ({ cell, reads: SCRIP_INPUTS, formula: (row) => row.result()[key] });
  return [
    {
      cell: 'ISINCode',
      reads: ['ShareOnOrBefore'],
      formula: (row) => {
        const c = category(row);
        if (c === 'AE') return ISIN_NOT_REQUIRED;
        // A "BE" row needs a real ISIN; one left from "AE" is cleared.
        if (c === 'BE') return row.text('ISINCode') === ISIN_NOT_REQUIRED ? FORMULA_DELETE : undefined;
        return clearIfStored(row.text('ISINCode'));
      },
    },
    {
      cell: 'ShareUnitName',
      reads: ['ShareOnOrBefore', 'ISINCode'],
      formula: (row, issuer) => {
        const c = category(row);
        if (c === 'AE') return CONSOLIDATED;
        if (c === 'BE') {
          const name = issuer(row.text('ISINCode'));
          if (name !== '') return name;
          return row.text('ShareUnitName') === CONSOLIDATED ? FORMULA_DELETE : undefined;
        }
        return clearIfStored(row.text('ShareUnitName'));
      },
    },
    zeroAfter('NumSharesUnits'),
    zeroAfter('SalePricePerShareUnit'),
    zeroAfter('FairMktValuePerShareunit'),
    {
      cell: 'TotSaleValue',
      // The row's other inputs are read on the way, though only units and price count.
      reads: SCRIP_INPUTS.filter((c) => c !== 'TotSaleValue'),
      formula: (row) => (category(row) === 'BE' ? row.result().saleValue : undefined),
    },
    column('TotFairMktValueCapAst', 'totalFairValue'),
    column(lowerColumn, 'lowerOfSaleAndFairValue'),
    column('CostAcqWithoutIndx', 'costWithoutIndexation'),
    column('TotalDeductions', 'totalDeductions'),
    column('Balance', 'balance'),
  ];
}

type Row = Record<string, unknown>;
const isRow = (v: unknown): v is Row => v !== null && typeof v === 'object' && !Array.isArray(v);
const own = (row: Row, cell: string) => (Object.prototype.hasOwnProperty.call(row, cell) ? row[cell] : undefined);

/**
 * The cells of `cells` over the rows of table `rows` in one pass, as the
 * engine leaves them computing each cell through its rule: while `open()`
 * is false (the schedule not shown) their values are removed instead. A
 * list holding anything but row objects is left to the engine.
 */
export function scripRowsFormula(
  fields: FieldTable,
  rows: string,
  cells: readonly ScripRowCell[],
  open: () => unknown,
  issuer: (isin: string) => string,
  rounding: ScripRounding,
): RowsFormula {
  return {
    keys: cells.map((c) => `${rows}.${c.cell}`),
    run: (list) => {
      if (!list.every(isRow)) return false;
      const metaOf = (cell: string) => fields.get(`${rows}.${cell}`);
      const steps = cells.flatMap((c) => {
        const meta = metaOf(c.cell);
        return meta && meta.FormulaType !== FormulaType.PageChangeOnly
          ? [{ ...c, type: meta.DataType, always: meta.FormulaType === FormulaType.KeepWhenUnavailable, input: SCRIP_INPUTS.includes(c.cell) }]
          : [];
      });
      const inputMeta = SCRIP_INPUTS.map(metaOf);
      const readCell = (row: Row, cell: string, meta = metaOf(cell)) => {
        if (!meta) return '';
        const v = own(row, cell);
        return typedRead(meta, v === null ? undefined : v);
      };
      const shown = !!open();
      for (const row of list as Row[]) {
        let input: ScripInput | undefined;
        let result: ScripResult | undefined;
        const view: ScripRowView = {
          text: (cell) => str(readCell(row, cell)),
          input: () => {
            if (!input) {
              const [category, units, salePrice, saleValue, cost, fairValuePerUnit, expenses] = SCRIP_INPUTS.map((c, i) => readCell(row, c, inputMeta[i]));
              input = {
                category: str(category), units: num(units), salePrice: num(salePrice), saleValue: num(saleValue),
                cost: num(cost), fairValuePerUnit: num(fairValuePerUnit), expenses: num(expenses),
              };
            }
            return input;
          },
          result: () => (result ??= scripRow(view.input(), rounding)),
        };
        for (const step of steps) {
          if (!shown && !step.always) {
            const v = own(row, step.cell);
            if (v === undefined || v === null) continue;
            delete row[step.cell];
          } else {
            const v = step.formula(view, issuer);
            if (v === undefined || v === null) continue;
            if (v === FORMULA_DELETE) delete row[step.cell];
            else row[step.cell] = step.type === 'integer' ? toInteger(v) : step.type === 'number' ? toDecimal(v) : v;
          }
          // The row's figures have changed for the cells after it.
          if (step.input) input = result = undefined;
        }
      }
      return true;
    },
  };
}
