// Rules of the scrip schedules (112A and its 115AD(1)(iii) proviso twin):
// each row's columns by category, the issuer name from the ISIN list, the
// column totals gated by which schedule applies, and the availability,
// editability and mandatory cells by category. A form passes its ids, the
// name of column 9 and its texts.
import type { FieldElement } from '../../engine/types';
import { mergeAll, messagesOf, rowPrefix } from '../check-kit';
import { rowNum, rowText } from '../values';
import { num, str, type FormRuleContext, type RuleOverrides } from '../rule-kit';
import {
  scripAvailability, scripEligible, scripRow, scripTotals, type ScripInput, type ScripRounding, type ScripTotals,
} from '../../schedules/capital-gains';
import { SCRIP_INPUTS, scripRowCells, scripRowsFormula, type ScripRowView } from './scrip-rows';

export interface ScripReader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): unknown[];
  /** Several plain cells of one row, each as the reads above see it before conversion. */
  cells?(rowId: string, names: readonly string[]): unknown[];
}

export interface ScripSchedule {
  part: string;
  rows: string;
  /** Column 9's field name. */
  lowerColumn: string;
  /** The column totals, by the figure they add up. */
  totals: Record<keyof ScripTotals, string>;
  /** A further copy of the balance total, where the form has one. */
  total?: string;
  /** 115AD rounds each row's balance; 112A does not. */
  roundBalance: boolean;
  /** Which cells are mandatory, by category (the others always). */
  mandatory: Record<string, (category: string) => boolean>;
  /** The save refusal while the other schedule also holds rows with a category. */
  bothText: string;
  /** The 112A limit of the deductions total, where the form checks it. */
  deductionsLimitText?: string;
}

/** The eight column totals of a schedule, keyed as both returns key them: `${part}.SaleValue${suffix}` and so on. */
export const scripTotalIds = (part: string, suffix: string): ScripSchedule['totals'] => ({
  saleValue: `${part}.SaleValue${suffix}`,
  costWithoutIndexation: `${part}.CostAcqWithoutIndx${suffix}`,
  cost: `${part}.AcquisitionCost${suffix}`,
  lowerOfSaleAndFairValue: `${part}.LTCGBeforelowerB1B2${suffix}`,
  totalFairValue: `${part}.FairMktValueCapAst${suffix}`,
  expenses: `${part}.ExpExclCnctTransfer${suffix}`,
  totalDeductions: `${part}.Deductions${suffix}`,
  balance: `${part}.Balance${suffix}`,
});

/** A cell mandatory in every category but "AE" (acquired after the grandfathering date). */
export const unlessAE = (category: string) => category !== 'AE';

export interface ScripForm {
  s112A: ScripSchedule;
  s115AD: ScripSchedule;
  gen: { fiiFpi: string; residence: string; benefit115H: string };
}

export interface ScripComputed {
  id: string;
  reads: readonly string[];
  /** `issuer` is the ISIN lookup ("" when unknown). */
  formula: (r: ScripReader, e: FieldElement, issuer: (isin: string) => string) => unknown;
}


/** The 14 columns of a row in file order. */
export const scripCells = (s: ScripSchedule) => [
  'ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'CostAcqWithoutIndx',
  'AcquisitionCost', s.lowerColumn, 'FairMktValuePerShareunit', 'TotFairMktValueCapAst', 'ExpExclCnctTransfer', 'TotalDeductions', 'Balance',
];

/** Computed cells the user fills in where the category allows. */
const USER_CELLS = ['ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'FairMktValuePerShareunit', 'TotSaleValue'];

export function scripInput(r: ScripReader, row: string): ScripInput {
  if (r.cells) {
    // One walk to the row instead of seven: this runs for every row of a long table, several times.
    const [category, units, salePrice, saleValue, cost, fairValuePerUnit, expenses] = r.cells(row, SCRIP_INPUTS);
    return {
      category: str(category), units: num(units), salePrice: num(salePrice), saleValue: num(saleValue),
      cost: num(cost), fairValuePerUnit: num(fairValuePerUnit), expenses: num(expenses),
    };
  }
  return {
    category: r.s(`${row}.ShareOnOrBefore`),
    units: r.n(`${row}.NumSharesUnits`),
    salePrice: r.n(`${row}.SalePricePerShareUnit`),
    saleValue: r.n(`${row}.TotSaleValue`),
    cost: r.n(`${row}.AcquisitionCost`),
    fairValuePerUnit: r.n(`${row}.FairMktValuePerShareunit`),
    expenses: r.n(`${row}.ExpExclCnctTransfer`),
  };
}

/** The same figures from a stored row object. */
export const scripInputOfRow = (x: Record<string, unknown>): ScripInput => ({
  category: rowText(x, 'ShareOnOrBefore'),
  units: rowNum(x, 'NumSharesUnits'),
  salePrice: rowNum(x, 'SalePricePerShareUnit'),
  saleValue: rowNum(x, 'TotSaleValue'),
  cost: rowNum(x, 'AcquisitionCost'),
  fairValuePerUnit: rowNum(x, 'FairMktValuePerShareunit'),
  expenses: rowNum(x, 'ExpExclCnctTransfer'),
});

/** Whether a row of the schedule has a category. */
export const categorised = (r: ScripReader, s: ScripSchedule) =>
  (r.rows(s.rows) as Array<Record<string, unknown>>).some((x) => rowText(x, 'ShareOnOrBefore') !== '');

export const scripAvailabilityOf = (f: ScripForm, r: ScripReader) =>
  scripAvailability({
    fiiFpi: r.s(f.gen.fiiFpi), status: r.s(f.gen.residence), benefit115H: r.s(f.gen.benefit115H),
    categorised112A: categorised(r, f.s112A), categorised115AD: categorised(r, f.s115AD),
  });

/** Everything the availability of either schedule reads. */
export const scripAvailabilityReads = (f: ScripForm) => [
  f.gen.fiiFpi, f.gen.residence, f.gen.benefit115H, f.s112A.rows, `${f.s112A.rows}.ShareOnOrBefore`, f.s115AD.rows, `${f.s115AD.rows}.ShareOnOrBefore`,
];

/**
 * The eight totals of one schedule run one after another on the same rows:
 * the last rows' figures and totals are kept, and rows equal figure by figure
 * reuse them.
 */
const lastTotals = new WeakMap<ScripSchedule, { inputs: ScripInput[]; totals: ScripTotals }>();
// Compared with the rows themselves: the eight totals of a long table then build the rows' figures once, not eight times.
const sameInputs = (a: readonly ScripInput[], rows: ReadonlyArray<Record<string, unknown>>) =>
  a.length === rows.length &&
  rows.every((x, i) => {
    const y = a[i];
    return rowText(x, 'ShareOnOrBefore') === y.category && rowNum(x, 'NumSharesUnits') === y.units && rowNum(x, 'SalePricePerShareUnit') === y.salePrice &&
      rowNum(x, 'TotSaleValue') === y.saleValue && rowNum(x, 'AcquisitionCost') === y.cost && rowNum(x, 'FairMktValuePerShareunit') === y.fairValuePerUnit &&
      rowNum(x, 'ExpExclCnctTransfer') === y.expenses;
  });
function totalsOf(s: ScripSchedule, rows: ReadonlyArray<Record<string, unknown>>): ScripTotals {
  const last = lastTotals.get(s);
  if (last && sameInputs(last.inputs, rows)) return last.totals;
  const inputs = rows.map(scripInputOfRow);
  const totals = scripTotals(inputs, rounding(s));
  lastTotals.set(s, { inputs, totals });
  return totals;
}

/** The rows hold whole rupees: the products of units and prices are rounded. */
const rounding = (s: ScripSchedule) => ({ roundBalance: s.roundBalance, roundProducts: true });

function scheduleComputations(f: ScripForm, s: ScripSchedule): ScripComputed[] {
  const cell = (c: string) => `${s.rows}.${c}`;
  const rowCells = scripRowCells(s.lowerColumn).map((c): ScripComputed => ({
    id: cell(c.cell),
    reads: c.reads.map(cell),
    formula: (r, e, issuer) => {
      const row = rowPrefix(e.name, s.rows);
      return row === undefined ? undefined : c.formula(rowView(r, row, rounding(s)), issuer);
    },
  }));
  const totalKey = s === f.s112A ? 'totals112A' : 'totals115AD';
  const totals = (Object.entries(s.totals) as Array<[keyof ScripTotals, string]>).map(([key, id]): ScripComputed => ({
    id,
    reads: [...SCRIP_INPUTS.map(cell), ...scripAvailabilityReads(f)],
    formula: (r) => {
      if (!scripAvailabilityOf(f, r)[totalKey]) return 0;
      // The saved rows read as one list: a thousand rows cost one read, not seven thousand.
      return totalsOf(s, r.rows(s.rows) as Array<Record<string, unknown>>)[key];
    },
  }));
  return [
    ...rowCells,
    ...totals,
    ...(s.total ? [{ id: s.total, reads: [s.totals.balance], formula: (r: ScripReader) => r.n(s.totals.balance) }] : []),
  ];
}

/** A row of the record as its cells' formulas read it through the rules' reads. */
const rowView = (r: ScripReader, row: string, rounding: ScripRounding): ScripRowView => ({
  text: (c) => r.s(`${row}.${c}`),
  input: () => scripInput(r, row),
  result: () => scripRow(scripInput(r, row), rounding),
});

/** The computed cells of both schedules, each with what it reads. */
export const scripComputations = (f: ScripForm): ScripComputed[] => [...scheduleComputations(f, f.s112A), ...scheduleComputations(f, f.s115AD)];

const DEDUCTIONS_LIMIT = 99999999999999;

function scheduleRules(
  ctx: FormRuleContext, r: ScripReader, f: ScripForm, s: ScripSchedule, other: ScripSchedule, issuer: (isin: string) => string,
): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const eligible = () => {
    const e = scripEligible(r.s(f.gen.fiiFpi), r.s(f.gen.residence), r.s(f.gen.benefit115H));
    return s === f.s112A ? e.s112A : e.s115AD;
  };
  // While both schedules hold rows with a category (an imported return) both stay
  // shown with their rows, so nothing is dropped unseen; their saves are refused.
  const shown = () => eligible() && (!categorised(r, other) || scripAvailabilityOf(f, r).conflict);
  const category = (e: FieldElement) => {
    const row = rowPrefix(e.name, s.rows);
    return row === undefined ? '' : r.s(`${row}.ShareOnOrBefore`);
  };
  const out: Record<string, RuleOverrides> = {};
  for (const key of ctx.fields.keys()) if (key === s.part || key.startsWith(`${s.part}.`)) out[key] = { isAvailable: shown, isEditable: shown };
  out[s.rows] = {
    isAvailable: shown,
    isEditable: shown,
    saveValidation: (e) => (scripAvailabilityOf(f, r).conflict ? m.saveError(e.name, s.bothText) : ''),
    // The rows' cells are shown (and computed) exactly where the rows are.
    RowsFormula: scripRowsFormula(ctx.fields, s.rows, scripRowCells(s.lowerColumn), shown, issuer, rounding(s)),
  };
  const after = (e: FieldElement) => category(e) === 'AE';
  const rules: Record<string, RuleOverrides> = {
    [`${s.rows}.ISINCode`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.ShareUnitName`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.NumSharesUnits`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.SalePricePerShareUnit`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.FairMktValuePerShareunit`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.TotSaleValue`]: { isEditable: (e) => category(e) !== 'BE' },
  };
  for (const c of scripCells(s)) {
    const id = `${s.rows}.${c}`;
    const rule = s.mandatory[c];
    rules[id] = { ...rules[id], isMandatory: rule ? (e) => rule(category(e)) : () => true };
  }
  const limitText = s.deductionsLimitText;
  if (limitText) {
    rules[`${s.rows}.TotalDeductions`].saveValidation = (e) => {
      const total = r.rows(s.rows).reduce((sum: number, _, i) => sum + r.n(`${s.rows}.${i}.TotalDeductions`), 0);
      return total > DEDUCTIONS_LIMIT ? m.saveError(e.name, limitText) : '';
    };
  }
  return mergeAll(out, rules);
}

/** Every rule of both schedules. */
export function scripRules(ctx: FormRuleContext, r: ScripReader, f: ScripForm): Record<string, RuleOverrides> {
  const issuer = (isin: string) => (isin === '' ? '' : (ctx.issuerOfIsin?.(isin) ?? ''));
  const never = () => false;
  const user = new Set([f.s112A, f.s115AD].flatMap((s) => USER_CELLS.map((c) => `${s.rows}.${c}`)));
  const computed: Record<string, RuleOverrides> = {};
  for (const c of scripComputations(f)) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e, issuer) };
    if (!user.has(c.id)) computed[c.id].isEditable = never;
  }
  return mergeAll(computed, scheduleRules(ctx, r, f, f.s112A, f.s115AD, issuer), scheduleRules(ctx, r, f, f.s115AD, f.s112A, issuer));
}

/** What the rules of both schedules read. */
export function scripReads(f: ScripForm): { formula: Record<string, readonly string[]>; checks: Record<string, readonly string[]> } {
  const checks: Record<string, readonly string[]> = {
    [f.s112A.rows]: scripAvailabilityReads(f),
    [f.s115AD.rows]: scripAvailabilityReads(f),
  };
  for (const s of [f.s112A, f.s115AD]) if (s.deductionsLimitText) checks[`${s.rows}.TotalDeductions`] = [s.rows];
  return { formula: Object.fromEntries(scripComputations(f).map((c) => [c.id, c.reads])), checks };
}
