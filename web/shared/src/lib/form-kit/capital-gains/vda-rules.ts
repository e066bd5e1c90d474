// Schedule VDA's rules for both individual returns: each row's income (a
// loss counts as nil), the totals by head and the row's date checks. A form
// says whether the head is entered (a return with business income) or
// follows from the row, and when the date checks run.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import { mergeOverrides, messagesOf, rowPrefix } from '../check-kit';
import { askedOf, str, type FormRuleContext, type RuleOverrides } from '../rule-kit';
import { vdaHead, vdaIncome, vdaTotal, vdaTotalOfHead, type VdaInput } from '../../schedules/capital-gains/vda';

export const VDA_ROWS = 'ScheduleVDA.ScheduleVDADtls';
export const VDA_CG_TOTAL = 'ScheduleVDA.TotIncCapGain';
export const VDA_BUSINESS_TOTAL = 'ScheduleVDA.TotIncBusiness';
const YEAR_END = '2026-03-31';

export const VDA_TEXTS = {
  vdaAcquiredAfterYear: 'Date of Acquisition cannot be after 31/03/2026 for AY 26-27',
  vdaTransferAfterYear: 'Date of transfer cannot be after 31/03/2026 for AY 26-27',
  vdaTransferBeforeAcquisition: 'date of transfer cannot be before date of acquisition',
};

/** The texts of a row's empty cells, by cell. */
export const VDA_EMPTY_TEXTS: Readonly<Record<string, string>> = {
  DateofAcquisition: 'Please select the date of Acquisition',
  DateofTransfer: 'Please select the date of Transfer',
  HeadUndIncTaxed: 'Please select Type of gain',
  AcquisitionCost: 'Please enter Cost of Acquisition',
  ConsidReceived: 'Please enter Consideration Received',
};

export interface VdaForm {
  /** The head is the taxpayer's choice of business income or capital gain (else "CG" once the row holds anything). */
  headEntered: boolean;
  /** The date checks run at save (else as a date is typed). */
  datesOnSave: boolean;
}

interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Array<Record<string, unknown>>;
}

export interface VdaComputed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const cell = (c: string) => `${VDA_ROWS}.${c}`;
const AMOUNTS = ['AcquisitionCost', 'ConsidReceived'].map(cell);
const DATES = ['DateofAcquisition', 'DateofTransfer'].map(cell);
const input = (r: Reader, row: string): VdaInput => ({
  acquired: r.s(`${row}.DateofAcquisition`), transferred: r.s(`${row}.DateofTransfer`),
  cost: r.n(`${row}.AcquisitionCost`), consideration: r.n(`${row}.ConsidReceived`),
});
// A row's income reads its amounts only; the dates play no part in it.
const amounts = (r: Reader, row: string): VdaInput => ({ acquired: '', transferred: '', cost: r.n(`${row}.AcquisitionCost`), consideration: r.n(`${row}.ConsidReceived`) });
const rowsOf = (r: Reader) => r.rows(VDA_ROWS).map((_, i) => `${VDA_ROWS}.${i}`);
const clearIfStored = (r: Reader, e: FieldElement) => (r.s(e.name) !== '' ? FORMULA_DELETE : undefined);

/** The computed cells, each with what it reads. */
export function vdaComputed(form: VdaForm): VdaComputed[] {
  const income: VdaComputed = {
    id: cell('IncomeFromVDA'),
    reads: AMOUNTS,
    formula: (r, e) => {
      const row = rowPrefix(e.name, VDA_ROWS);
      return row === undefined ? undefined : vdaIncome(amounts(r, row));
    },
  };
  if (form.headEntered) {
    const reads = [VDA_ROWS, cell('HeadUndIncTaxed'), ...AMOUNTS];
    const total = (head: string) => (r: Reader) => vdaTotalOfHead(rowsOf(r).map((row) => ({ ...amounts(r, row), head: r.s(`${row}.HeadUndIncTaxed`) })), head);
    return [income, { id: VDA_BUSINESS_TOTAL, reads, formula: total('BI') }, { id: VDA_CG_TOTAL, reads, formula: total('CG') }];
  }
  const head: VdaComputed = {
    id: cell('HeadUndIncTaxed'),
    reads: [...DATES, ...AMOUNTS],
    formula: (r, e) => {
      const row = rowPrefix(e.name, VDA_ROWS);
      if (row === undefined) return undefined;
      return vdaHead(input(r, row)) === 'CG' ? 'CG' : clearIfStored(r, e);
    },
  };
  const total: VdaComputed = { id: VDA_CG_TOTAL, reads: [VDA_ROWS, ...DATES, ...AMOUNTS], formula: (r) => vdaTotal(rowsOf(r).map((row) => input(r, row))) };
  return [head, income, total];
}

/** What the date checks read beside the field itself. */
export const VDA_CHECK_READS: Record<string, readonly string[]> = { [cell('DateofTransfer')]: [cell('DateofAcquisition')] };

/** The date checks' text for a value, "" when it passes. A transfer before the acquisition is named first. */
function dateFault(r: Reader, e: FieldElement, which: 'DateofAcquisition' | 'DateofTransfer'): string {
  const d = str(e.value);
  if (which === 'DateofAcquisition') return d > YEAR_END ? VDA_TEXTS.vdaAcquiredAfterYear : '';
  const acquired = r.s(`${e.name.slice(0, e.name.lastIndexOf('.') + 1)}DateofAcquisition`);
  if (d !== '' && acquired !== '' && d < acquired) return VDA_TEXTS.vdaTransferBeforeAcquisition;
  return d > YEAR_END ? VDA_TEXTS.vdaTransferAfterYear : '';
}

/** Every rule of the schedule: the computed cells (read-only) and the date checks. */
export function vdaRules(ctx: FormRuleContext, r: Reader, form: VdaForm): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const c of vdaComputed(form)) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: () => false };
  for (const which of ['DateofAcquisition', 'DateofTransfer'] as const) {
    const fault = (e: FieldElement) => dateFault(r, e, which);
    out[cell(which)] = form.datesOnSave
      ? { saveValidation: (e) => (fault(e) ? m.saveError(e.name, fault(e)) : '') }
      : { checks: (e) => (fault(e) ? m.error(e.name, fault(e)) : undefined) };
  }
  // Every transfer gives its dates, its head where the filer chooses it, its cost and its consideration:
  // the filer's own figures, asked for rather than written as 0 or "".
  const inRow = (e: FieldElement) => rowPrefix(e.name, VDA_ROWS) !== undefined;
  const asked = askedOf(ctx);
  for (const c of Object.keys(VDA_EMPTY_TEXTS)) {
    if (c !== 'HeadUndIncTaxed' || form.headEntered) out[cell(c)] = mergeOverrides(out[cell(c)], asked(inRow));
  }
  return out;
}
