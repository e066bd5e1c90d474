// The long-term property rows of Schedule CG (B1) read from their cells, and
// the override of a row's indexed cost: one key set per row, so a cost typed
// for one property stands while another property changes. Each form passes
// its B1 table's id.
import { checkBasic } from '../../engine/messages';
import { rowIndex, rowPrefix } from '../check-kit';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from '../rule-kit';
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

/** A computed cell of a B1 row: the figure of the row's result, the cell it writes, whether it follows a typed indexed cost. */
export type B1Cell = readonly [figure: keyof LongTermPropertyResult, cell: string, followsTypedCost: boolean];

/** The cells of a B1 row before its exemptions: consideration, costs and balances. */
export const B1_COST_CELLS: readonly B1Cell[] = [
  ['consideration50C', 'FullConsideration50C', false],
  ['indexedCost', 'AquisitCostIndex', false],
  ['totalImprovement', 'CostOfImprovements.TotalImprovecost', false],
  ['totalIndexedImprovement', 'CostOfImprovements.TotalindexImprovecost', false],
  ['totalDeductions', 'TotalDedn', false],
  ['totalDeductionsIndexed', 'TotalDednForEiB', true],
  ['balance', 'Balance', false],
  ['balanceIndexed', 'BalanceForEiB', true],
];

/** The cells after the exemptions: the gains (each form keys 1e and 1ea its own way) and the second-proviso tax. */
export const b1GainCells = (gain: string, gainIndexed: string): readonly B1Cell[] => [
  ['gain', gain, false],
  ['gainIndexed', gainIndexed, true],
  ['taxWithIndex', 'TaxSec1121a', true],
  ['taxWithoutIndex', 'TaxSec1121aiiB', true],
  ['excessTax', 'ExcessAmtSec1121a', true],
];

/**
 * B1's indexed cost: editable only in a row that may index, and a typed amount is recorded against the amount computed
 * now, in its own row. A check of every field with its computed value (a validation pass) records nothing.
 */
export function indexedCostRules<R extends CellReader>(
  ctx: FormRuleContext, r: R, table: string, rows: ReturnType<typeof propertyRows<R>>,
): Record<string, RuleOverrides> {
  const id = `${table}.AquisitCostIndex`;
  return {
    [id]: {
      isEditable: (e) => {
        const row = rowPrefix(e.name, table);
        return row !== undefined && rows.computed(r, row).indexed;
      },
      changeValidation: (e) => {
        const meta = ctx.fields.get(id)!;
        const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        if (basic[0] !== '') return [basic[0], '', basic[1]];
        rows.typeIndexedCost(r, ctx.globals, e.name, str(e.value) === '' ? undefined : num(e.value));
        return PASS;
      },
    },
  };
}
