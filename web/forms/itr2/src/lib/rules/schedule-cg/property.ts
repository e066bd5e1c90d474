// The property rows of Schedule CG (A1 and B1) read from their cells; B1's
// indexation and the override of its indexed cost are the shared rows'.
import { propertyRows } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { INDEXATION_2026_27, shortTermProperty, type ShortTermPropertyResult } from 'orvane-shared/lib/schedules/capital-gains';
import { A1, B1, mayIndex, type Reader } from './ids';

export { B1_INPUTS, indexedCostKeys, INDEXED_COST_LIFE, type Globals } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';

/** What the A1 row formulas read, relative to the row. */
export const A1_INPUTS = ['FullConsideration', 'PropertyValuation', 'AquisitCost', 'ImproveCost', 'ExpOnTrans', 'DeductionUs54B'];

export function shortTermRow(r: Reader, row: string): ShortTermPropertyResult {
  const n = (c: string) => r.n(`${row}.${c}`);
  return shortTermProperty({
    consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'),
    improvement: n('ImproveCost'), expenses: n('ExpOnTrans'), deduction54B: n('DeductionUs54B'),
  }, INDEXATION_2026_27.tolerancePercent);
}

export const longTermRows = propertyRows(B1, mayIndex);
export const longTermComputed = longTermRows.computed;
export const longTermRow = longTermRows.row;
export const typeIndexedCost = longTermRows.typeIndexedCost;

export { A1, B1 };
