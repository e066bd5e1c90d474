// The computed cells of Schedule CG's property rows (A1 and B1), each with
// what it reads. A form gives its tables, the cell its gains go to and where
// A1's deduction u/s 54B comes from (a cell, or the row's exemption rows).
import { rowIndex, rowPrefix } from '../check-kit';
import { INDEXATION_2026_27, shortTermProperty, type ShortTermPropertyResult } from '../../schedules/capital-gains';
import { B1_COST_CELLS, B1_INPUTS, b1GainCells, exemptionTotal, propertyRows, type B1Cell } from './property-rows';
import { sumCells, type ItemCell, type ItemReader } from './item-cells';

const EXEMPTIONS = 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls';
const IMPROVEMENTS = 'CostOfImprovements.CostOfImprovementsDtls';

/** A cell formula of the field's own row; nothing outside a row. */
const inRow = <R extends ItemReader>(table: string, f: (row: string, r: R, name: string, g: Map<string, unknown>) => unknown): ItemCell<R>['formula'] =>
  (r, e, g) => {
    const row = rowPrefix(e.name, table);
    return row === undefined ? undefined : f(row, r, e.name, g);
  };

// A property's exemption total is written with the property, also while it claims none, as a whole pass writes it.
const exemptionTotalCell = <R extends ItemReader>(table: string): ItemCell<R> => ({
  id: `${table}.ExemptionOrDednUs54.ExemptionGrandTotal`,
  reads: [`${table}.${EXEMPTIONS}`, `${table}.${EXEMPTIONS}.ExemptionAmount`, `${table}.FullConsideration`],
  formula: inRow(table, (row, r) => exemptionTotal(r, row)),
});

export interface ShortTermPropertyForm<R extends ItemReader> {
  table: string;
  /** What the row's formulas read, relative to the row. */
  inputs: readonly string[];
  /** The row's deduction u/s 54B. */
  deduction54B: (r: R, row: string) => number;
  /** The cell of the row's gain. */
  gain: string;
  /** The row keeps its exemptions in rows, with their total. */
  exemptionRows: boolean;
}

/** A1 as its cells read it. */
export function shortTermRowOf<R extends ItemReader>(form: Pick<ShortTermPropertyForm<R>, 'deduction54B'>) {
  return (r: R, row: string): ShortTermPropertyResult => {
    const n = (c: string) => r.n(`${row}.${c}`);
    return shortTermProperty({
      consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'), improvement: n('ImproveCost'),
      expenses: n('ExpOnTrans'), deduction54B: form.deduction54B(r, row),
    }, INDEXATION_2026_27.tolerancePercent);
  };
}

export function shortTermPropertyCells<R extends ItemReader>(form: ShortTermPropertyForm<R>): ItemCell<R>[] {
  const rowOf = shortTermRowOf(form);
  const cell = (figure: keyof ShortTermPropertyResult, id: string): ItemCell<R> => ({
    id: `${form.table}.${id}`, reads: form.inputs.map((c) => `${form.table}.${c}`), formula: inRow(form.table, (row, r) => rowOf(r, row)[figure]),
  });
  return [
    cell('consideration50C', 'FullConsideration50C'),
    cell('totalDeductions', 'TotalDedn'),
    cell('balance', 'Balance'),
    ...(form.exemptionRows ? [exemptionTotalCell<R>(form.table)] : []),
    cell('gain', form.gain),
  ];
}

export interface LongTermPropertyForm<R extends ItemReader> {
  table: string;
  rows: ReturnType<typeof propertyRows<R>>;
  residence: string;
  /** The cells of item 1e and 1ea. */
  gain: string;
  gainIndexed: string;
  /** The table's totals of the gains and of the excess tax. */
  total: string;
  excess: string;
}

export function longTermPropertyCells<R extends ItemReader>(form: LongTermPropertyForm<R>): ItemCell<R>[] {
  const { table, rows } = form;
  const reads = [...B1_INPUTS.map((c) => `${table}.${c}`), form.residence];
  const b1Cell = ([figure, id, typedCost]: B1Cell): ItemCell<R> => ({
    id: `${table}.${id}`,
    // The figures after the indexed cost also follow a typed one.
    reads: typedCost ? [...reads, `${table}.AquisitCostIndex`] : reads,
    formula: inRow(table, (row, r, _name, g) => rows.row(r, g, row)[figure]),
  });
  const improvements = `${table}.${IMPROVEMENTS}`;
  return [
    ...B1_COST_CELLS.map(b1Cell),
    exemptionTotalCell<R>(table),
    ...b1GainCells(form.gain, form.gainIndexed).map(b1Cell),
    {
      id: `${improvements}.CostOfImpIndex`,
      reads,
      formula: inRow(table, (row, r, name) => {
        const k = rowIndex(name, `${row}.${IMPROVEMENTS}`);
        return k < 0 ? undefined : (rows.computed(r, row).indexedImprovements[k] ?? 0);
      }),
    },
    {
      // Rows are numbered by their place in the property's table.
      id: `${improvements}.Slno`,
      reads: [improvements, `${improvements}.ImproveCost`],
      formula: inRow(table, (row, _r, name) => {
        const k = rowIndex(name, `${row}.${IMPROVEMENTS}`);
        return k < 0 ? undefined : k + 1;
      }),
    },
    { id: form.total, reads: [table, `${table}.${form.gain}`], formula: (r) => sumCells(r, table, form.gain) },
    { id: form.excess, reads: [table, `${table}.ExcessAmtSec1121a`], formula: (r) => sumCells(r, table, 'ExcessAmtSec1121a') },
  ];
}
