// The property rows of Schedule CG (A1 and B1) read from their cells; B1's
// indexation and the override of its indexed cost are the shared rows'.
import { propertyRows } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { shortTermRowOf } from 'orvane-shared/lib/form-kit/capital-gains/property-cells';
import { A1, B1, mayIndex, type Reader } from './ids';

export { B1_INPUTS, indexedCostKeys, INDEXED_COST_LIFE, type Globals } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';

/** What the A1 row formulas read, relative to the row. */
export const A1_INPUTS = ['FullConsideration', 'PropertyValuation', 'AquisitCost', 'ImproveCost', 'ExpOnTrans', 'DeductionUs54B'];

/** A1's deduction u/s 54B is a cell of its row. */
export const a1Deduction54B = (r: Reader, row: string) => r.n(`${row}.DeductionUs54B`);
export const shortTermRow = shortTermRowOf<Reader>({ deduction54B: a1Deduction54B });

export const longTermRows = propertyRows(B1, mayIndex);
export const longTermComputed = longTermRows.computed;
export const longTermRow = longTermRows.row;
export const typeIndexedCost = longTermRows.typeIndexedCost;

export { A1, B1 };
