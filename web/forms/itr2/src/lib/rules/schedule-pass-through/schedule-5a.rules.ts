// Rules of Schedule 5A: shown for a spouse under the Portuguese Civil Code,
// the totals over the heads and each head's limits.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { check5A, spouseAadhaarRequired, totals5A, type Head5A } from 'orvane-shared/lib/schedules/pass-through/schedule-5a';
import { PORTUGUESE_CC, S5A, S5A_TOTAL, s5aCell, SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS } from './ids';

const never = () => false;
// The schedule's field names in the order of the shared head's members.
const MEMBER: Record<(typeof SCHEDULE_5A_FIELDS)[number], keyof Head5A> = {
  IncRecvdUndHead: 'received',
  AmtApprndOfSpouse: 'apportioned',
  AmtTDSDeducted: 'tdsDeducted',
  TDSApprndOfSpouse: 'tdsApportioned',
};

export function schedule5A2014Rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const shown = () => r.s(PORTUGUESE_CC) === 'Y';
  /** A head's amounts, with the element's own field at the value being checked. */
  const head = (h: string, e?: FieldElement): Head5A => {
    const out = {} as Head5A;
    for (const f of SCHEDULE_5A_FIELDS) out[MEMBER[f]] = e && e.name === s5aCell(h, f) ? num(e.value) : r.n(s5aCell(h, f));
    return out;
  };

  const out: Record<string, RuleOverrides> = {
    [S5A]: { isAvailable: shown, isEditable: shown, isMandatory: shown },
    [`${S5A}.AadhaarOfSpouse`]: { isMandatory: () => shown() && spouseAadhaarRequired(r.s(`${S5A}.PANOfSpouse`)) },
  };
  for (const f of SCHEDULE_5A_FIELDS) {
    // Each total reads its own column of the heads only.
    const column = (h: string): Head5A => ({ received: 0, apportioned: 0, tdsDeducted: 0, tdsApportioned: 0, [MEMBER[f]]: r.n(s5aCell(h, f)) });
    out[`${S5A_TOTAL}.${f}`] = { isEditable: never, Formula: () => totals5A(SCHEDULE_5A_HEADS.map(column))[MEMBER[f]] };
    for (const h of SCHEDULE_5A_HEADS) {
      // Before the basic check, so that a negative TDS gets this schedule's own text.
      out[s5aCell(h, f)] = {
        checksFirst: (e) => {
          const text = check5A(head(h, e), MEMBER[f]);
          return text ? m.error(e.name, text) : undefined;
        },
      };
    }
  }
  return out;
}
