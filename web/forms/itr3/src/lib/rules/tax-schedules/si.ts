// Schedule SI: thin adapters from its field ids to the shared special-rate
// arithmetic. Only the treaty-rate taxes and, in edit mode, the capital-gain
// incomes are typed; those incomes are checked against their item of
// Schedule CG and their rate class against its pool.
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { mergeAll, messagesOf, readers, rowIndex, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { sourceReads } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { classWithinPool, specialRate } from 'orvane-shared/lib/schedules/special-income';
import {
  EDIT_LIMIT_PARTS, FIXED_SOURCES, LAND_EXCESS_TAX, LAST_ROW_CODES, OS_NET_OF_TREATY, OS_ROWS, OS_TREATY, PF, POOLS, SI, SI_CELLS, SI_EDIT,
  SI_ROWS, SI_TOTALS,
} from './si-ids';
import { SI_LIMIT_TEXTS } from './si-texts';
import {
  computedIncome, editLimit, isCapitalGainCode, isTreatyCode, poolIncomes, rowTaxes, siAnswered, siEditing, TAXPAYER, TAXPAYER_READS, taxableIncomes,
} from './si-view';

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
const rowOfElem = (e: FieldElement) => rowIndex(e.name, SI_ROWS);

const codeOf = (r: Readers, e: FieldElement) => r.s(`${SI_ROWS}.${rowIndex(e.name, SI_ROWS)}.SecCode`);
const ROW_CODES = [SI_ROWS, SI_CELLS.code];
const sumOf = (r: Readers, cellName: string) => r.rows(SI_ROWS).reduce((s, x) => s + rowNum(x, cellName), 0);
const listCells = (table: string, cells: readonly string[]) => [table, ...cells.map((c) => `${table}.${c}`)];
const TREATY_CELLS = ['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl'];

export const INCOME_READS = [
  ...new Set([
    ...ROW_CODES, SI_EDIT, TAXPAYER.residence,
    ...POOLS.flatMap((p) => [p.pool, ...listCells(p.treatyTable, TREATY_CELLS), ...p.items.flatMap((it) => it.parts.flatMap((x) => sourceReads(x.source)))]),
    ...Object.values(EDIT_LIMIT_PARTS).flatMap((parts) => parts.flatMap((x) => sourceReads(x.source))),
    PF.income, ...Object.values(FIXED_SOURCES), ...Object.values(OS_NET_OF_TREATY), ...Object.values(LAST_ROW_CODES),
    ...Object.values(OS_ROWS).flatMap((t) => listCells(t, ['SourceDescription', 'SourceAmount'])), ...listCells(OS_TREATY, TREATY_CELLS),
  ]),
];
const TAXABLE_READS = [...ROW_CODES, SI_CELLS.income, SI_TOTALS.income, ...TAXPAYER_READS];
const TAX_READS = [...ROW_CODES, SI_CELLS.taxable, PF.tax, LAND_EXCESS_TAX];

const COMPUTED: Computed[] = [
  { id: SI_CELLS.rate, reads: ROW_CODES, formula: (r, e) => specialRate(codeOf(r, e)) },
  {
    id: SI_CELLS.income,
    reads: INCOME_READS,
    formula: (r, e) => computedIncome(r, codeOf(r, e)),
    column: (r, elems) => {
      const pools = once(() => poolIncomes(r));
      return elems.map((e) => computedIncome(r, codeOf(r, e), pools));
    },
  },
  {
    id: SI_CELLS.taxable,
    reads: TAXABLE_READS,
    formula: (r, e) => taxableIncomes(r)[rowOfElem(e)] ?? 0,
    column: (r, elems) => {
      const all = taxableIncomes(r);
      return elems.map((e) => all[rowOfElem(e)] ?? 0);
    },
  },
  {
    id: SI_CELLS.tax,
    reads: TAX_READS,
    formula: (r, e) => (isTreatyCode(codeOf(r, e)) ? undefined : rowTaxes(r)[rowOfElem(e)] ?? 0),
    column: (r, elems) => {
      const taxes = once(() => rowTaxes(r));
      return elems.map((e) => (isTreatyCode(codeOf(r, e)) ? undefined : taxes()[rowOfElem(e)] ?? 0));
    },
  },
  { id: SI_TOTALS.income, reads: [SI_ROWS, SI_CELLS.income], formula: (r) => sumOf(r, 'SplRateInc') },
  { id: SI_TOTALS.taxable, reads: [SI_ROWS, SI_CELLS.taxable], formula: (r) => sumOf(r, 'ScheduleSI_TE2') },
  { id: SI_TOTALS.tax, reads: [SI_ROWS, SI_CELLS.tax], formula: (r) => sumOf(r, 'SplRateIncTax') },
];

export const SI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [SI_CELLS.income]: { v: [...Object.values(SI_LIMIT_TEXTS), ...POOLS.map((p) => p.classText)] },
};

/** The text of the first failing check of `value` typed in the row of `id`, or undefined. */
export function editedIncomeFault(r: Readers, id: string, value: number): string | undefined {
  const i = rowIndex(id, SI_ROWS);
  const rows = r.rows(SI_ROWS);
  const code = rowText(rows[i] ?? {}, 'SecCode');
  if (!siAnswered(r) || !isCapitalGainCode(code)) return undefined;
  if (value > editLimit(r, code)) return SI_LIMIT_TEXTS[code];
  const pool = POOLS.find((p) => p.items.some((it) => it.code === code))!;
  const codes = pool.items.map((it) => it.code);
  const entries = rows.map((x, k) => (k === i ? value : codes.includes(rowText(x, 'SecCode')) ? rowNum(x, 'SplRateInc') : 0));
  return classWithinPool(entries, r.n(pool.pool)) ? undefined : pool.classText;
}

declareReads('ITR3', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: { [SI_CELLS.income]: [...INCOME_READS, SI_CELLS.income] },
});

const never = () => false;

export function scheduleSIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) {
    const formula = (e: FieldElement) => c.formula(r, e);
    const column = c.column;
    out[c.id] = { Formula: formula, isEditable: never, ...(column && { ColumnFormula: { formula, run: (elems) => column(r, elems) } }) };
  }
  out[SI_CELLS.code] = { isEditable: never };
  out[SI_CELLS.income].isEditable = (e) => siEditing(r) && isCapitalGainCode(codeOf(r, e));
  out[SI_CELLS.tax].isEditable = (e) => isTreatyCode(codeOf(r, e));
  const fault = (e: FieldElement) => editedIncomeFault(r, e.name, num(e.value));
  return mergeAll(out, {
    [SI_CELLS.income]: {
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

export { SI };
