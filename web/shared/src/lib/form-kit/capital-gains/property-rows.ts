// The long-term property rows of Schedule CG (B1) read from their cells, and
// the override of a row's indexed cost: one key set per row, so a cost typed
// for one property stands while another property changes. Each form passes
// its B1 table's id.
import { rowIndex } from '../check-kit';
import { INDEXATION_2026_27, longTermProperty, type LongTermPropertyResult } from '../../schedules/capital-gains';
import { overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife } from '../../tax/override';

export type Globals = Map<string, unknown>;

export interface CellReader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): unknown[];
}

/** A typed indexed cost stands until new dates or costs change the computed one. */
export const INDEXED_COST_LIFE: OverrideLife = 'untilComputedChanges';

export const indexedCostKeys = (row: number) => overrideKeys(`AquisitCostIndex_${row}`);

/** What the B1 row formulas read, relative to the row (the lists' cells included). */
export const B1_INPUTS = [
  'FullConsideration', 'PropertyValuation', 'AquisitCost', 'ExpOnTrans', 'DateofPurchase', 'DateofSale',
  'CostOfImprovements.CostOfImprovementsDtls', 'CostOfImprovements.CostOfImprovementsDtls.ImproveCost',
  'CostOfImprovements.CostOfImprovementsDtls.ImproveDate', 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls',
  'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount',
];

/** The sum of a row's exemption amounts. */
export const exemptionTotal = (r: CellReader, row: string) =>
  r.rows(`${row}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`)
    .reduce((s: number, _, k) => s + r.n(`${row}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.${k}.ExemptionAmount`), 0);

function longTermInput(r: CellReader, row: string, resident: boolean) {
  const n = (c: string) => r.n(`${row}.${c}`);
  const improvements = r.rows(`${row}.CostOfImprovements.CostOfImprovementsDtls`).map((_, k) => ({
    cost: r.n(`${row}.CostOfImprovements.CostOfImprovementsDtls.${k}.ImproveCost`),
    year: r.s(`${row}.CostOfImprovements.CostOfImprovementsDtls.${k}.ImproveDate`),
  }));
  return {
    consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'), improvements,
    expenses: n('ExpOnTrans'), exemptions: exemptionTotal(r, row), purchase: r.s(`${row}.DateofPurchase`), sale: r.s(`${row}.DateofSale`),
    resident,
  };
}

/** One form's B1 rows: its table id and who may index. */
export function propertyRows<R extends CellReader>(table: string, mayIndex: (r: R) => boolean) {
  /** The B1 row as computed, before any typed indexed cost. */
  const computed = (r: R, row: string) => longTermProperty(longTermInput(r, row, mayIndex(r)), INDEXATION_2026_27);

  /** The B1 row with the typed indexed cost where it still stands. */
  function row(r: R, g: Globals, rowId: string): LongTermPropertyResult {
    const c = computed(r, rowId);
    if (!c.indexed) return c;
    const used = overriddenAmount(g, indexedCostKeys(rowIndex(rowId, table)), INDEXED_COST_LIFE, c.computedIndexedCost);
    return used === c.computedIndexedCost ? c : longTermProperty({ ...longTermInput(r, rowId, mayIndex(r)), typedIndexedCost: used }, INDEXATION_2026_27);
  }

  /** The user typed an indexed cost (undefined: cleared) into the row of `cellId`. */
  function typeIndexedCost(r: R, g: Globals, cellId: string, typed: number | undefined): void {
    const i = rowIndex(cellId, table);
    if (i < 0) return;
    const c = computed(r, `${table}.${i}`);
    recordTypedAmount(g, indexedCostKeys(i), c.indexed ? typed : undefined, c.computedIndexedCost);
  }

  return { computed, row, typeIndexedCost };
}
