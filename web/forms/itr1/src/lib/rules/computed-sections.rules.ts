// Rules of the computed sections (income, deductions, tax and the summary):
// each computed field's Formula is the computation's function of its id over
// the record; row amounts come from their row group; refund and balance
// payable are available one at a time. Other fields keep the basic check,
// always available, editable unless a display copy; mandatory as the
// definition tables mark them, a typed mandatory amount holding 0 until typed.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf, type SectionName } from '../definition/itr1-definition';
import { buildRules, num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { ITR1_FORMULA_BY_ID, unavailableAmountFields } from './compute';
import { isComputedSectionField } from './computed-sections.reads';
import { computedSectionChecks } from './computed-sections.checks';
import { incomeChecks } from './income.checks';
import { deductionChecks } from './deduction.checks';
import { mergeAll, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { deductionAvailability } from './deduction-availability';
import { incomeAvailability } from './income-availability';
import { CLAIM_FORMULAS } from './claims';
import { ID } from './ids';
import { ROW_GROUPS } from './rows';
import { MapValues, valuesOfRecord, type Readers } from 'orvane-shared/lib/form-kit/values';

export type ComputedSection = Extract<
  SectionName,
  'TaxSummaryDetails' | 'Gross_Total_Income' | 'Total_Deductions' | 'Total_Tax_Liability'
>;

/** The record as the computation's values, read through the rule context. */
export function contextValues(ctx: FormRuleContext): Readers {
  return valuesOfRecord({ getJsonDataByKey: (id) => ctx.getData(id) });
}

/** The record as writable values for the row computation (rows are the record's own lists). */
function contextMapValues(ctx: FormRuleContext): MapValues {
  const data = {
    get: (id: string) => ctx.getData(id),
    set(id: string, v: unknown) {
      ctx.setData(id, v);
      return data;
    },
    has: (id: string) => ctx.getData(id) !== '',
    delete(id: string) {
      ctx.deleteData(id);
      return true;
    },
  };
  return new MapValues(data as unknown as Map<string, unknown>, ctx.globals);
}

/** Formula overrides of every computed field of the four sections. */
export function computedFieldOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  // A claim taken from a schedule keeps a typed amount while the schedule is empty.
  const typed = new Set(CLAIM_FORMULAS.map(([id]) => id));
  for (const [id, f] of ITR1_FORMULA_BY_ID) {
    if (!isComputedSectionField(id)) continue;
    out[id] = { Formula: () => f(contextValues(ctx), ctx.globals), ...(typed.has(id) ? {} : { isEditable: () => false }) };
  }
  for (const g of ROW_GROUPS) {
    const locked = new Set(g.locked ?? []);
    for (const [key] of g.outputs) {
      // The group writes its cells in place; the field keeps what it wrote.
      out[key] = {
        ...out[key],
        ...(locked.has(key) ? { isEditable: () => false } : {}),
        Formula: (elem) => {
          const v = contextMapValues(ctx);
          // A row that stands alone is computed alone: a pass computes every cell of every row.
          const at = g.perRow ? rowIndex(elem.id, g.perRow.list) : -1;
          const row = at >= 0 ? v.rows(g.perRow!.list)[at] : undefined;
          if (g.perRow && row) g.perRow.row(row, v);
          else g.run(v, new Set());
          return undefined;
        },
      };
    }
  }
  // A mandatory amount the user types (the relief u/s 89, the typed claims)
  // holds 0 until typed: where its Formula leaves it, an empty one becomes 0.
  for (const [id, meta] of ctx.fields) {
    if (!isComputedSectionField(id) || !meta.Mandatory) continue;
    if (meta.DataType !== 'integer' && meta.DataType !== 'number') continue;
    const own = out[id]?.Formula;
    out[id] = {
      ...out[id],
      Formula: (elem) => {
        const r = own?.(elem);
        // An empty amount reads as 0: write that 0, leave any other amount as it stands.
        return r !== undefined ? r : num(ctx.getData(elem.id || id)) === 0 ? 0 : undefined;
      },
    };
  }
  const refundSide = (want: string) => () => !unavailableAmountFields(contextValues(ctx)).includes(want);
  out[ID.refund] = { ...out[ID.refund], isAvailable: refundSide(ID.refund) };
  out[ID.balancePayable] = { ...out[ID.balancePayable], isAvailable: refundSide(ID.balancePayable) };
  return out;
}

export function buildComputedSectionRules(
  ctx: FormRuleContext,
  section: ComputedSection,
  overrides: Record<string, RuleOverrides> = {},
): RuleMap {
  const ids = fieldIdsOf(section);
  const computed = computedFieldOverrides(ctx);
  const checks = mergeAll(computedSectionChecks(ctx), incomeChecks(ctx), deductionChecks(ctx), deductionAvailability(ctx), incomeAvailability(ctx));
  const own: Record<string, RuleOverrides> = {};
  for (const id of ids) {
    if (computed[id] || checks[id] || overrides[id]) own[id] = { ...computed[id], ...checks[id], ...overrides[id] };
  }
  return buildRules(ctx, ids, own, (id) => {
    const meta = ctx.fields.get(id);
    const display = meta?.JSONTag === 'NA_Dummy' || meta?.JSONTag === 'NA_Extra';
    return display ? { isEditable: () => false } : {};
  });
}
