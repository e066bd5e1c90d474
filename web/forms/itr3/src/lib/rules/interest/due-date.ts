// The due date of the return by the audits the taxpayer (or a firm the
// taxpayer is a partner in, or the spouse whose books are apportioned) is
// liable to; a modified return names the due date of its original.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { rowText } from 'orvane-shared/lib/form-kit/values';
import { dueDateByAudit, isDueDateOf } from 'orvane-shared/lib/tax/year';

const AUDIT = 'PartA_GEN2.AuditInfo';
const FIRMS = 'ScheduleIF.PartnerFirmDetails';
export const DUE_DATE_FIELDS = {
  audit44AB: `${AUDIT}.LiableSec44ABflg`,
  otherAudits: `${AUDIT}.AuditDetails`,
  otherActs: `${AUDIT}.AuditReportDetails`,
  transferPricing: `${AUDIT}.LiableSec92Eflg`,
  spouse44AB: 'Schedule5A2014.BooksSpouse44ABFlg',
  spouse92E: 'Schedule5A2014.BooksSpouse92EFlg',
  firms: FIRMS,
  firmAudit: `${FIRMS}.IsLiableToAudit`,
  firm92E: `${FIRMS}.Sec92EFirmFlag`,
  ownDueDate: 'PartA_GEN1.FilingStatus.ItrFilingDueDate',
};
const F = DUE_DATE_FIELDS;
export const DUE_DATE_READS: readonly string[] = Object.values(F);

export function returnDueDate(r: Readers): string {
  const firms = r.rows(F.firms);
  const yes = (id: string) => r.s(id) === 'Y';
  const audited = yes(F.audit44AB) || r.rows(F.otherAudits).length > 0 || r.rows(F.otherActs).length > 0 || yes(F.spouse44AB)
    || firms.some((x) => rowText(x, 'IsLiableToAudit') === 'Y');
  // A firm's transfer-pricing report moves its partner's date whether or not the firm is also audited.
  const transferPricing = yes(F.transferPricing) || yes(F.spouse92E) || firms.some((x) => rowText(x, 'Sec92EFirmFlag') === 'Y');
  return dueDateByAudit({ audited, transferPricing });
}

/** The due date a modified return's original is measured against: the one it names, when it is one of the year's. */
export function originalDueDate(r: Readers): string {
  const own = r.s(F.ownDueDate);
  return isDueDateOf(own) ? own : returnDueDate(r);
}

/** The due date over plain reads of the return (the filing-section choice and the pre-fill use it). */
export function dueDateOfReturn(read: (id: string) => unknown): string {
  const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));
  return returnDueDate({
    n: (id) => Number(read(id)) || 0,
    s: (id) => text(read(id)),
    rows: (id) => {
      const v = read(id);
      return Array.isArray(v) ? (v as Array<Record<string, unknown>>) : [];
    },
  });
}
