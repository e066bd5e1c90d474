// The due date of the return, asked once for every rule of every form: the
// form's own date, moved later by the audits the accounts need (a form that
// asks about audits gives the ids of its answers), as the year's record has
// the dates.
import { readersOf, type Readers } from '../form-kit/values';
import { AY_2026_27, AY_2026_27_AUGUST, dueDateByAudit, isDueDateOf, type DueDatesByAudit, DUE_DATES_BY_AUDIT_2026_27 } from '../tax/year';

/** Reads a value of the return being prepared. */
export type ReturnRead = (id: string) => unknown;

export interface AuditIds {
  /** "Y": liable to a tax audit under section 44AB. */
  audit44AB: string;
  /** Tables whose rows are audits under section 44AB's others or under other laws: any row means audited. */
  otherAudits?: readonly string[];
  /** "Y": liable to furnish a transfer-pricing report (section 92E). */
  transferPricing?: string;
  /** The spouse whose books are apportioned (section 5A): audited, transfer-pricing report. */
  spouse44AB?: string;
  spouse92E?: string;
  /** Firms the taxpayer is a partner in: the table and its audit and transfer-pricing columns ("Y"). */
  firms?: { table: string; audited: string; transferPricing: string };
  /** The due date a modified return names for its original. */
  ownDueDate?: string;
}

/** Every id the due date reads, for a rule's declared reads. */
export const dueDateReads = (ids: AuditIds): string[] => {
  const f = ids.firms;
  const firms = f ? [f.table, `${f.table}.${f.audited}`, `${f.table}.${f.transferPricing}`] : [];
  return [ids.audit44AB, ...(ids.otherAudits ?? []), ids.transferPricing, ids.spouse44AB, ids.spouse92E, ...firms, ids.ownDueDate].filter((id): id is string => !!id);
};

/** The last day on which a return is on time: the end of July, or of August for ITR-3 and ITR-4. */
export function formDueDate(form: string): string {
  return form === 'ITR3' || form === 'ITR4' ? AY_2026_27_AUGUST.dueDate : AY_2026_27.dueDate;
}

const readersFrom = (read: Readers | ReturnRead): Readers => (typeof read === 'function' ? readersOf(read) : read);

/** The due date of a return by its audits (or a partner firm's, or the apportioning spouse's); a transfer-pricing report wins. */
export function auditDueDate(ids: AuditIds, read: Readers | ReturnRead, dates: DueDatesByAudit = DUE_DATES_BY_AUDIT_2026_27): string {
  const r = readersFrom(read);
  const yes = (id: string | undefined) => !!id && r.s(id) === 'Y';
  const firms = ids.firms ? r.rows(ids.firms.table) : [];
  const firmSays = (column: string | undefined) => !!column && firms.some((row) => String(row[column] ?? '') === 'Y');
  const audited = yes(ids.audit44AB) || (ids.otherAudits ?? []).some((t) => r.rows(t).length > 0) || yes(ids.spouse44AB) || firmSays(ids.firms?.audited);
  // A firm's transfer-pricing report moves its partner's date whether or not the firm is also audited.
  const transferPricing = yes(ids.transferPricing) || yes(ids.spouse92E) || firmSays(ids.firms?.transferPricing);
  return dueDateByAudit({ audited, transferPricing }, dates);
}

/** The due date a modified return's original is measured against: the one it names, when it is one of the year's. */
export function originalDueDate(ids: AuditIds, read: Readers | ReturnRead): string {
  const own = ids.ownDueDate ? readersFrom(read).s(ids.ownDueDate) : '';
  return isDueDateOf(own) ? own : auditDueDate(ids, read);
}

const AUDITS = new Map<string, AuditIds>();

/**
 * A form whose due date follows from the return itself (an audited business
 * files later) gives the ids of its audit answers; the others keep the
 * form's fixed date.
 */
export function setReturnAudits(form: string, ids: AuditIds | undefined): void {
  if (ids) AUDITS.set(form, ids);
  else AUDITS.delete(form);
}

/** The due date of the return being prepared with `form`. */
export function returnDueDate(form: string, read: Readers | ReturnRead): string {
  const ids = AUDITS.get(form);
  return ids ? auditDueDate(ids, read) : formDueDate(form);
}
