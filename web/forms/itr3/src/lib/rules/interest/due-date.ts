// The audit answers that set ITR-3's due date: the taxpayer's own, those of
// a firm the taxpayer is a partner in and of the spouse whose books are
// apportioned; a modified return names the due date of its original.
import type { AuditIds } from 'orvane-shared/lib/return-facts/due-date';

const AUDIT = 'PartA_GEN2.AuditInfo';
export const AUDITS: AuditIds = {
  audit44AB: `${AUDIT}.LiableSec44ABflg`,
  otherAudits: [`${AUDIT}.AuditDetails`, `${AUDIT}.AuditReportDetails`],
  transferPricing: `${AUDIT}.LiableSec92Eflg`,
  spouse44AB: 'Schedule5A2014.BooksSpouse44ABFlg',
  spouse92E: 'Schedule5A2014.BooksSpouse92EFlg',
  firms: { table: 'ScheduleIF.PartnerFirmDetails', audited: 'IsLiableToAudit', transferPricing: 'Sec92EFirmFlag' },
  ownDueDate: 'PartA_GEN1.FilingStatus.ItrFilingDueDate',
};
