// Schedule 5A's rules over a form's heads: open while the taxpayer is
// governed by the Portuguese Civil Code, the spouse's Aadhaar asked for only
// without a PAN, per head the apportioned income and TDS within what was
// received and deducted, and the totals over the heads.
import type { FieldElement } from '../engine/types';
import { messagesOf, readers } from '../form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from '../form-kit/rule-kit';
import { check5A, SCHEDULE_5A_FIELDS, SCHEDULE_5A_TEXTS, spouseAadhaarRequired, type Field5A, type Head5A, type Texts5A } from '../schedules/pass-through/schedule-5a';

export const S5A = 'Schedule5A2014';
export const PORTUGUESE_CC = 'PartA_GEN1.FilingStatus.PortugeseCC5A';
export const S5A_TOTAL = `${S5A}.TotalHeadIncome`;
export const s5aCell = (head: string, field: string) => `${S5A}.${head}.${field}`;

// The schedule's field names in the order of the shared head's members.
const MEMBER: Record<(typeof SCHEDULE_5A_FIELDS)[number], Field5A> = {
  IncRecvdUndHead: 'received', AmtApprndOfSpouse: 'apportioned', AmtTDSDeducted: 'tdsDeducted', TDSApprndOfSpouse: 'tdsApportioned',
};

export interface Form5A {
  heads: readonly string[];
  texts?: Texts5A;
  /** Whether a head's checks come before the field's basic range check (so a negative TDS gets this schedule's text). */
  checkFirst: boolean;
}

export function schedule5ARules(ctx: FormRuleContext, f: Form5A): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const applies = () => r.s(PORTUGUESE_CC) === 'Y';
  /** A head's amounts, the element's own field at the value being checked. */
  const head = (h: string, e?: FieldElement): Head5A => {
    const out = {} as Head5A;
    for (const x of SCHEDULE_5A_FIELDS) out[MEMBER[x]] = e && e.name === s5aCell(h, x) ? num(e.value) : r.n(s5aCell(h, x));
    return out;
  };
  const out: Record<string, RuleOverrides> = {
    [S5A]: { isEditable: applies },
    [`${S5A}.AadhaarOfSpouse`]: { isMandatory: () => applies() && spouseAadhaarRequired(r.s(`${S5A}.PANOfSpouse`)) },
  };
  for (const x of SCHEDULE_5A_FIELDS) {
    // Each total reads its own field of every head only.
    out[`${S5A_TOTAL}.${x}`] = { isEditable: () => false, Formula: () => f.heads.reduce((sum, h) => sum + r.n(s5aCell(h, x)), 0) };
    for (const h of f.heads) {
      const check = (e: FieldElement) => {
        const text = check5A(head(h, e), MEMBER[x], f.texts ?? SCHEDULE_5A_TEXTS);
        return text ? m.error(e.name, text) : undefined;
      };
      out[s5aCell(h, x)] = f.checkFirst ? { checksFirst: check } : { checks: check };
    }
  }
  return out;
}
