// Rules of Schedule SI over a form's adapter: every cell computed but the
// treaty-rate taxes and, in edit mode, the capital-gain incomes, which are
// checked against their item of Schedule CG and their rate class against its
// pool. A long table's cells are worked out together, once per pass.
import type { FieldElement, RuleVerdict } from '../../engine/types';
import { mergeAll, messagesOf, readers, rowIndex, type Readers } from '../../form-kit/check-kit';
import { declareReads } from '../../form-kit/reads';
import { num, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, rowText } from '../../form-kit/values';
import { classWithinPool, specialRate } from '../../schedules/special-income';
import type { SiForm } from './form';
import { isCapitalGainCode, isTreatyCode, siView } from './view';

interface Computed {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands (an entry the user may make). */
  formula: (r: Readers, e: FieldElement) => number | undefined;
  /** `formula` of several rows from one reckoning of the table (a row's cell does not feed another row's). */
  column?: (r: Readers, elems: readonly FieldElement[]) => Array<number | undefined>;
}

/** Once, when first asked. */
const once = <T>(f: () => T): (() => T) => {
  let kept: { value: T } | undefined;
  return () => (kept ??= { value: f() }).value;
};
const never = () => false;
const TREATY_CELLS = ['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl'];
const listCells = (table: string, cells: readonly string[]) => [table, ...cells.map((c) => `${table}.${c}`)];

export function scheduleSI<S>(f: SiForm<S>) {
  const v = siView(f);
  const { ids } = v;
  const taxable = `${ids.rows}.${f.taxableCell}`;
  const rowOfElem = (e: FieldElement) => rowIndex(e.name, ids.rows);
  const codeOf = (r: Readers, e: FieldElement) => r.s(`${ids.rows}.${rowOfElem(e)}.SecCode`);
  const sumOf = (r: Readers, cellName: string) => r.rows(ids.rows).reduce((s, x) => s + rowNum(x, cellName), 0);
  const ROW_CODES = [ids.rows, ids.code];

  const INCOME_READS = [
    ...new Set([
      ...ROW_CODES, ids.edit, f.residence,
      ...f.pools.flatMap((p) => [p.pool, ...listCells(p.treatyTable, TREATY_CELLS), ...p.items.flatMap((it) => it.parts.flatMap((x) => f.sourceReads(x.source)))]),
      ...Object.values(f.editLimitParts).flatMap((parts) => parts.flatMap((x) => f.sourceReads(x.source))),
      f.pf.income, ...Object.values(f.fixed), ...Object.values(f.netOfTreaty), ...f.incomeReads,
    ]),
  ];
  const TAXABLE_READS = [...ROW_CODES, ids.income, f.totalIncome, f.totals.income, ...f.taxpayerReads];
  const TAX_READS = [...ROW_CODES, taxable, f.pf.tax, f.landExcessTax];

  const COMPUTED: Computed[] = [
    { id: ids.rate, reads: ROW_CODES, formula: (r, e) => specialRate(codeOf(r, e)) },
    {
      id: ids.income,
      reads: INCOME_READS,
      formula: (r, e) => v.computedIncome(r, codeOf(r, e)),
      column: (r, elems) => {
        const pools = once(() => v.poolIncomes(r));
        return elems.map((e) => v.computedIncome(r, codeOf(r, e), pools));
      },
    },
    {
      id: taxable,
      reads: TAXABLE_READS,
      formula: (r, e) => v.taxableIncomes(r)[rowOfElem(e)] ?? 0,
      column: (r, elems) => {
        const all = v.taxableIncomes(r);
        return elems.map((e) => all[rowOfElem(e)] ?? 0);
      },
    },
    {
      id: ids.tax,
      reads: TAX_READS,
      formula: (r, e) => (isTreatyCode(codeOf(r, e)) ? undefined : v.rowTaxes(r)[rowOfElem(e)] ?? 0),
      column: (r, elems) => {
        const taxes = once(() => v.rowTaxes(r));
        return elems.map((e) => (isTreatyCode(codeOf(r, e)) ? undefined : taxes()[rowOfElem(e)] ?? 0));
      },
    },
    { id: f.totals.income, reads: [ids.rows, ids.income], formula: (r) => sumOf(r, 'SplRateInc') },
    { id: f.totals.taxable, reads: [ids.rows, taxable], formula: (r) => sumOf(r, f.taxableCell) },
    { id: f.totals.tax, reads: [ids.rows, ids.tax], formula: (r) => sumOf(r, 'SplRateIncTax') },
  ];

  /** The message of the first failing check of `value` typed in the row of `id`, or undefined. */
  function editedIncomeFault(r: Readers, id: string, value: number): string | undefined {
    const i = rowIndex(id, ids.rows);
    const rows = r.rows(ids.rows);
    const code = rowText(rows[i] ?? {}, 'SecCode');
    if (!v.editing(r) || !isCapitalGainCode(code)) return undefined;
    if (value > v.editLimit(r, code)) return f.limitText(code);
    const pool = f.pools.find((p) => p.items.some((it) => it.code === code));
    if (!pool) return undefined;
    const codes = pool.items.map((it) => it.code);
    const entries = rows.map((x, k) => (k === i ? value : codes.includes(rowText(x, 'SecCode')) ? rowNum(x, 'SplRateInc') : 0));
    return classWithinPool(entries, r.n(pool.pool)) ? undefined : pool.classText;
  }

  const reads = declareReads(f.form, {
    formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
    checks: { [ids.income]: [...INCOME_READS, ids.income] },
  });

  function rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
    const r = readers(ctx);
    const m = messagesOf(ctx);
    const out: Record<string, RuleOverrides> = {};
    for (const c of COMPUTED) {
      const formula = (e: FieldElement) => c.formula(r, e);
      const column = c.column;
      out[c.id] = { Formula: formula, isEditable: never, ...(column && { ColumnFormula: { formula, run: (elems) => column(r, elems) } }) };
    }
    out[ids.code] = { isEditable: never };
    out[ids.income].isEditable = (e) => v.editing(r) && isCapitalGainCode(codeOf(r, e));
    out[ids.tax].isEditable = (e) => isTreatyCode(codeOf(r, e));
    const fault = (e: FieldElement) => editedIncomeFault(r, e.name, num(e.value));
    return mergeAll(out, {
      [ids.income]: {
        checks: (e: FieldElement): RuleVerdict | undefined => {
          const text = fault(e);
          return text === undefined ? undefined : m.error(e.name, text);
        },
        saveValidation: (e: FieldElement) => {
          const text = fault(e);
          return text === undefined ? '' : m.saveError(e.name, text);
        },
      },
    });
  }

  return { ...v, INCOME_READS, reads, editedIncomeFault, rules };
}
