/**
 * Dates of one assessment year that the interest, fee and tax-paid rules read.
 * Forms pass this record to the shared functions so another year needs only
 * another record.
 */
export interface AssessmentYearDates {
  /** First and last day of the previous year (advance tax is paid in it). */
  fyStart: string;
  fyEnd: string;
  /** Due date of an original return. */
  dueDate: string;
  /** Year and month of the due date. */
  dueYear: number;
  dueMonth: number;
  /** Month 1 of the interest walk (the first month of the assessment year). */
  walkStartYear: number;
  walkStartMonth: number;
  /** Months of the walk that can carry payments. */
  walkPaymentMonths: number;
  /** Advance-tax instalment windows, inclusive. */
  instalmentWindows: ReadonlyArray<readonly [string, string]>;
  /** Revised-return fee window (after `from`, up to `to`, inclusive). */
  lateRevisedFrom: string;
  lateRevisedTo: string;
  /** Born on or before these dates: senior (60+), super senior (80+). */
  seniorBornBy: string;
  superSeniorBornBy: string;
}

export const AY_2026_27: AssessmentYearDates = {
  fyStart: '2025-04-01',
  fyEnd: '2026-03-31',
  dueDate: '2026-07-31',
  dueYear: 2026,
  dueMonth: 7,
  walkStartYear: 2026,
  walkStartMonth: 4,
  walkPaymentMonths: 24,
  instalmentWindows: [
    ['2025-04-01', '2025-06-16'],
    ['2025-06-17', '2025-09-20'],
    ['2025-09-21', '2025-12-15'],
    ['2025-12-16', '2026-03-16'],
    ['2026-03-17', '2026-03-31'],
  ],
  lateRevisedFrom: '2026-12-31',
  lateRevisedTo: '2027-03-31',
  seniorBornBy: '1966-04-01',
  superSeniorBornBy: '1946-04-01',
};

/**
 * The year's record with another due date for original returns (ITR-3 and
 * ITR-4 returns are due a month later): 234A and 234F count from it.
 */
export function withDueDate(year: AssessmentYearDates, dueDate: string): AssessmentYearDates {
  const [y, m] = dueDate.split('-').map(Number);
  return { ...year, dueDate, dueYear: y, dueMonth: m };
}

/** AY 2026-27 for returns due on 31 August 2026 (ITR-3 and ITR-4). */
export const AY_2026_27_AUGUST: AssessmentYearDates = withDueDate(AY_2026_27, '2026-08-31');

/** Walk month of the first month after the due date: the first month of 234A. */
export function lateFirstWalkMonth(year: AssessmentYearDates = AY_2026_27): number {
  return year.dueMonth - year.walkStartMonth + 2 + 12 * (year.dueYear - year.walkStartYear);
}

/**
 * Due dates of a return by the audits its accounts need: books without an
 * audit, a tax audit (or one under another law), a transfer-pricing report.
 */
export interface DueDatesByAudit {
  plain: string;
  audited: string;
  transferPricing: string;
}

export const DUE_DATES_BY_AUDIT_2026_27: DueDatesByAudit = {
  plain: '2026-08-31',
  audited: '2026-10-31',
  transferPricing: '2026-11-30',
};

/** The due date of a return; a transfer-pricing report wins over an audit. */
export function dueDateByAudit(audit: { audited: boolean; transferPricing: boolean }, dates: DueDatesByAudit = DUE_DATES_BY_AUDIT_2026_27): string {
  if (audit.transferPricing) return dates.transferPricing;
  return audit.audited ? dates.audited : dates.plain;
}

/** Whether `date` is one of the year's due dates (a modified return names its own). */
export function isDueDateOf(date: string, dates: DueDatesByAudit = DUE_DATES_BY_AUDIT_2026_27): boolean {
  return date === dates.plain || date === dates.audited || date === dates.transferPricing;
}
