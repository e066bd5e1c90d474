// Cell rules the donation tables of every form share: the bank transfer's details, a row
// with no amount on save, the contribution date. Each form passes its own texts and reads.
import type { FieldElement } from '../../engine/types';
import { messagesOf, rowIndex } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, type Row } from '../../form-kit/values';
import { contributionDateRefusal, doneesWithTyped } from './checks';
import { G80_TABLES, g80Rows } from './ids';

const CASH = 'DonationAmtCash';
const OTHER = 'DonationAmtOtherMode';

/** A row's reference and IFSC are open and required only where `byBank` holds; an IFSC of no known bank is refused. */
export function bankTransferRules(ctx: FormRuleContext, rows: string, byBank: (e: FieldElement) => boolean, ifscUnknown: string): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const ifsc = `${rows}.IFSCCode`;
  return {
    [`${rows}.TransactionRefNum`]: { isEditable: byBank, isMandatory: byBank },
    [ifsc]: { isEditable: byBank, isMandatory: byBank, checks: (e) => (ctx.bankOfIfsc(e.value) === '' ? m.error(ifsc, ifscUnknown) : undefined) },
  };
}

/** Neither cash nor other mode in a row refuses the save, on whichever of the two is saved. */
export function noAmountOnSave(ctx: FormRuleContext, rows: string, rowOf: (e: FieldElement) => Row, text: string): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const [cell, theirs] of [[CASH, OTHER], [OTHER, CASH]] as const) {
    const id = `${rows}.${cell}`;
    out[id] = { saveValidation: (e) => (num(e.value) <= 0 && rowNum(rowOf(e), theirs) <= 0 ? m.saveError(id, text) : '') };
  }
  return out;
}

/** A contribution's date after today or outside the financial year is refused. */
export function contributionDateRule(
  ctx: FormRuleContext,
  id: string,
  year: { from: string; to: string },
  texts: { afterToday: string; outsideYear: string },
): RuleOverrides {
  const m = messagesOf(ctx);
  return {
    checks: (e) => {
      const why = contributionDateRefusal(str(e.value), str(ctx.globals.get('systemDate')), year);
      return why ? m.error(id, texts[why]) : undefined;
    },
  };
}

/**
 * Every 80G row with its class, the checked cell's row holding the value being checked; a row
 * not stored yet is taken as `pending` (what the page holds of it).
 */
export function doneesOfCell(r: { rows(id: string): Row[] }, e: FieldElement, table: string, cell: 'pan' | 'cash', pending?: Row) {
  return doneesWithTyped(
    G80_TABLES.map((t) => ({ class: t.cls, rows: r.rows(g80Rows(t.key)) })),
    { table: G80_TABLES.findIndex((t) => g80Rows(t.key) === table), row: rowIndex(e.name, table), cell, value: e.value },
    pending,
  );
}
