// Table F of Schedule CG: each rate class's gains broken up by the five
// periods of advance tax. Section 234C reads the periods, so a break-up that
// does not add up to the income it breaks up blocks the save. Both individual
// returns keep the same rows and cells; a form gives its texts and where the
// virtual-asset row's check sits.
import type { FieldMessagesSpec } from '../table-format';
import { messagesOf } from '../check-kit';
import type { FormRuleContext, RuleOverrides } from '../rule-kit';
import { rowNum, rowText, type Row } from '../values';
import { accrualMatches } from '../../schedules/capital-gains/reconciliation';

export const ACCRUAL = 'ScheduleCGFor23.AccruOrRecOfCG';
export const ACCRUAL_PERIODS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'] as const;
/** Sl. No. 1 to 7, with the Schedule BFLA row (column 3) each of the first six breaks up. */
export const ACCRUAL_ROWS = [
  { row: 'ShortTermUnder20Per', head: 'STCG20Per' },
  { row: 'ShortTermUnder30Per', head: 'STCG30Per' },
  { row: 'ShortTermUnderAppRate', head: 'STCGAppRate' },
  { row: 'ShortTermUnderDTAARate', head: 'STCGDTAARate' },
  { row: 'LongTermUnder12_5Per', head: 'LTCG12_5Per' },
  { row: 'LongTermUnderDTAARate', head: 'LTCGDTAARate' },
  { row: 'VDATrnsfGainsUnder30Per', head: '' },
] as const;
export const accrualCell = (row: string, period: string) => `${ACCRUAL}.${row}.DateRange.${period}`;
export const bflaAfterSetOff = (head: string) => `ScheduleBFLA.${head}.IncBFLA.IncOfCurYrAfterSetOffBFLosses`;
/** C2, the income from virtual digital assets that row 7 breaks up. */
export const VDA_INCOME = 'ScheduleCGFor23.IncmFromVDATrnsf';
const SI_ROWS = 'ScheduleSI.SplCodeRateTax';

/** The message of rows 1 to 6: the row's number and the Schedule BFLA item it breaks up. */
export const tableFText = (n: number, bflaItem: string) =>
  `In Schedule CG, Table F Sl. No. ${n} the breakup of all the quarters is not equal to the value from item ${bflaItem} of schedule BFLA`;
export const TABLE_F_VDA_TEXT = 'In Schedule CG, table F Sl. No. 7 the breakup of all the quarters is not equal to the value at Sl. No. C2';

export interface TableFForm {
  /** The seven rows' messages, Sl. No. 1 to 7. */
  texts: readonly string[];
  /** Row 7's check on each of its five periods (else on its first, as rows 1 to 6). */
  vdaOnEachPeriod: boolean;
  /** Row 7 also against Schedule SI's 5BBH income, with this message. */
  vdaSI?: string;
}

interface Reader {
  n(id: string): number;
  rows(id: string): Row[];
}

/** The cells that carry a row's check. */
const checkedCells = (form: TableFForm, row: string, head: string) =>
  head === '' && form.vdaOnEachPeriod ? ACCRUAL_PERIODS.map((p) => accrualCell(row, p)) : [accrualCell(row, ACCRUAL_PERIODS[0])];

/** What each check reads: the row's periods and its source. */
export function tableFReads(form: TableFForm): Record<string, readonly string[]> {
  const out: Record<string, readonly string[]> = {};
  for (const { row, head } of ACCRUAL_ROWS) {
    const source = head !== '' ? [bflaAfterSetOff(head)] : [VDA_INCOME, ...(form.vdaSI ? [SI_ROWS, `${SI_ROWS}.SplRateInc`, `${SI_ROWS}.SecCode`] : [])];
    for (const id of checkedCells(form, row, head)) out[id] = [...ACCRUAL_PERIODS.map((p) => accrualCell(row, p)), ...source];
  }
  return out;
}

/** The messages the checks show, by the cell that carries them. */
export function tableFMessages(form: TableFForm): Record<string, FieldMessagesSpec> {
  const out: Record<string, FieldMessagesSpec> = {};
  ACCRUAL_ROWS.forEach(({ row, head }, i) => {
    const texts = head === '' && form.vdaSI ? [form.texts[i], form.vdaSI] : [form.texts[i]];
    for (const id of checkedCells(form, row, head)) out[id] = { v: texts };
  });
  return out;
}

/**
 * The save checks: a row's five periods must add up to its source exactly. The table is written whole, all
 * seven rows with their five periods (0 where nothing accrued), wherever Schedule CG is.
 */
export function tableFChecks(ctx: FormRuleContext, r: Reader, form: TableFForm): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = { [ACCRUAL]: { exportDefault: true } };
  ACCRUAL_ROWS.forEach(({ row, head }, i) => {
    const periods = () => ACCRUAL_PERIODS.map((p) => r.n(accrualCell(row, p)));
    out[`${ACCRUAL}.${row}`] = { exportDefault: true };
    out[`${ACCRUAL}.${row}.DateRange`] = { exportDefault: true };
    for (const p of ACCRUAL_PERIODS) out[accrualCell(row, p)] = { exportDefault: true };
    for (const id of checkedCells(form, row, head)) {
      out[id] = {
        exportDefault: true,
        saveValidation: () => {
          if (!accrualMatches(periods(), r.n(head !== '' ? bflaAfterSetOff(head) : VDA_INCOME))) return m.saveError(id, form.texts[i]);
          if (head !== '' || !form.vdaSI) return '';
          const si = r.rows(SI_ROWS).find((x) => rowText(x, 'SecCode') === '5BBH');
          return si && !accrualMatches(periods(), rowNum(si, 'SplRateInc')) ? m.saveError(id, form.vdaSI) : '';
        },
      };
    }
  });
  return out;
}
