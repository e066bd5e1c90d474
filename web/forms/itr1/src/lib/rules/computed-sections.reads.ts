// What the rules of the computed sections (income, deductions, tax and the
// summary) read, from the computation's own input lists; the field table
// inverts it. A list input stands for the list and every key below it, so a
// cell edit or a row added or removed reaches the totals over the list.
import { declareReads, type ReadsMap } from 'orvane-shared/lib/form-kit/reads';
import { flatten, parseSection } from 'orvane-shared/lib/form-kit/table-format';
import { TABLE_LISTS } from '../definition/code-lists';
import { TABLE_Gross_Total_Income } from '../definition/sections/gross-total-income';
import { TABLE_Total_Deductions } from '../definition/sections/total-deductions';
import { TABLE_Tax_Paid } from '../definition/sections/tax-paid';
import { ITR1_FORMULA_INPUTS } from './inputs';
import { ROW_GROUPS } from './rows';
import { COMPUTED_SECTION_CHECK_READS } from './computed-sections.checks';
import { INCOME_CHECK_READS } from './income.checks';
import { DEDUCTION_CHECK_READS } from './deduction.checks';
import { DEDUCTION_AVAILABILITY_READS } from './deduction-availability';
import { INCOME_AVAILABILITY_READS } from './income-availability';

/** Sections whose formulas these rules give; the others declare their own. */
export const COMPUTED_SECTION_NAMES = ['Gross_Total_Income', 'Total_Deductions', 'Total_Tax_Liability', 'TaxSummaryDetails'] as const;

export const isComputedSectionField = (id: string): boolean =>
  COMPUTED_SECTION_NAMES.some((s) => id.startsWith(s + '.'));

// The only sections with lists the computation reads.
const listFields = [
  parseSection(TABLE_Gross_Total_Income, 'Gross_Total_Income', TABLE_LISTS),
  parseSection(TABLE_Total_Deductions, 'Total_Deductions', TABLE_LISTS),
  parseSection(TABLE_Tax_Paid, 'Tax_Paid', TABLE_LISTS),
].flatMap((root) => flatten(root));
const lists = new Set(listFields.filter((f) => f.DataType === 'array').map((f) => f.id));
const allKeys = listFields.map((f) => f.id);

/** An input as field keys: working values ("$...") are no fields; a list brings its keys. */
export function inputKeys(input: string, exclude: ReadonlySet<string> = new Set()): string[] {
  if (input.startsWith('$')) return [];
  if (!lists.has(input)) return [input];
  return [input, ...allKeys.filter((k) => k.startsWith(input + '.') && !exclude.has(k))];
}

function formulaReads(): ReadsMap {
  const out: Record<string, string[]> = {};
  const add = (field: string, inputs: readonly string[], exclude?: ReadonlySet<string>) => {
    const keys = new Set<string>();
    for (const i of inputs) for (const k of inputKeys(i, exclude)) keys.add(k);
    keys.delete(field);
    out[field] = [...keys];
  };
  for (const [field, inputs] of ITR1_FORMULA_INPUTS) if (isComputedSectionField(field)) add(field, inputs);
  for (const g of ROW_GROUPS) {
    const own = new Set(g.outputs.map(([k]) => k));
    for (const [field, inputs] of g.outputs) add(field, inputs, own);
  }
  return out;
}

function checkReads(): ReadsMap {
  const out: Record<string, string[]> = {};
  for (const m of [COMPUTED_SECTION_CHECK_READS, INCOME_CHECK_READS, DEDUCTION_CHECK_READS, DEDUCTION_AVAILABILITY_READS, INCOME_AVAILABILITY_READS]) {
    for (const [field, reads] of Object.entries(m)) {
      const keys = new Set([...(out[field] ?? []), ...reads.flatMap((r) => inputKeys(r))]);
      keys.delete(field);
      out[field] = [...keys];
    }
  }
  return out;
}

export const COMPUTED_SECTIONS_READS = declareReads('ITR1', { formula: formulaReads(), checks: checkReads() });
