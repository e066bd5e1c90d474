// The property rows of Schedule CG (A1 and B1) read from their cells, and the
// override of a B1 row's indexed cost: one key set per row, so a cost typed
// for one property stands while another property changes.
import { rowIndex } from '../../../../../../shared/src/lib/form-kit/check-kit';
import {
  INDEXATION_2026_27, longTermProperty, shortTermProperty, type LongTermPropertyResult, type ShortTermPropertyResult,
} from '../../../../../../shared/src/lib/schedules/capital-gains';
import { overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife } from '../../../../../../shared/src/lib/tax/override';
import { A1, B1, mayIndex, type Reader } from './ids';

export type Globals = Map<string, unknown>;

/** A typed indexed cost stands until new dates or costs change the computed one. */
export const INDEXED_COST_LIFE: OverrideLife = 'untilComputedChanges';

export const indexedCostKeys = (row: number) => overrideKeys(`AquisitCostIndex_${row}`);

/** What the A1 row formulas read, relative to the row. */
export const A1_INPUTS = ['FullConsideration', 'PropertyValuation', 'AquisitCost', 'ImproveCost', 'ExpOnTrans', 'DeductionUs54B'];
/** What the B1 row formulas read, relative to the row (the lists' cells included). */
export const B1_INPUTS = [
  'FullConsideration', 'PropertyValuation', 'AquisitCost', 'ExpOnTrans', 'DateofPurchase', 'DateofSale',
  'CostOfImprovements.CostOfImprovementsDtls', 'CostOfImprovements.CostOfImprovementsDtls.ImproveCost',
  'CostOfImprovements.CostOfImprovementsDtls.ImproveDate', 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls',
  'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount',
];

export function shortTermRow(r: Reader, row: string): ShortTermPropertyResult {
  const n = (c: string) => r.n(`${row}.${c}`);
  return shortTermProperty({
    consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'),
    improvement: n('ImproveCost'), expenses: n('ExpOnTrans'), deduction54B: n('DeductionUs54B'),
  }, INDEXATION_2026_27.tolerancePercent);
}

function longTermInput(r: Reader, row: string) {
  const n = (c: string) => r.n(`${row}.${c}`);
  const improvements = r.rows(`${row}.CostOfImprovements.CostOfImprovementsDtls`).map((_, k) => ({
    cost: r.n(`${row}.CostOfImprovements.CostOfImprovementsDtls.${k}.ImproveCost`),
    year: r.s(`${row}.CostOfImprovements.CostOfImprovementsDtls.${k}.ImproveDate`),
  }));
  const exemptions = r.rows(`${row}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`)
    .reduce((s, _, k) => s + r.n(`${row}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.${k}.ExemptionAmount`), 0);
  return {
    consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'), improvements,
    expenses: n('ExpOnTrans'), exemptions, purchase: r.s(`${row}.DateofPurchase`), sale: r.s(`${row}.DateofSale`), resident: mayIndex(r),
  };
}

/** The B1 row as computed, before any typed indexed cost. */
export const longTermComputed = (r: Reader, row: string) => longTermProperty(longTermInput(r, row), INDEXATION_2026_27);

/** The B1 row with the typed indexed cost where it still stands. */
export function longTermRow(r: Reader, g: Globals, row: string): LongTermPropertyResult {
  const computed = longTermComputed(r, row);
  if (!computed.indexed) return computed;
  const used = overriddenAmount(g, indexedCostKeys(rowIndex(row, B1)), INDEXED_COST_LIFE, computed.computedIndexedCost);
  return used === computed.computedIndexedCost ? computed : longTermProperty({ ...longTermInput(r, row), typedIndexedCost: used }, INDEXATION_2026_27);
}

/** The user typed an indexed cost (undefined: cleared) into the row of `cellId`. */
export function typeIndexedCost(r: Reader, g: Globals, cellId: string, typed: number | undefined): void {
  const i = rowIndex(cellId, B1);
  if (i < 0) return;
  const computed = longTermComputed(r, `${B1}.${i}`);
  recordTypedAmount(g, indexedCostKeys(i), computed.indexed ? typed : undefined, computed.computedIndexedCost);
}

export { A1, B1 };
