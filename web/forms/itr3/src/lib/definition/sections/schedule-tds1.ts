// ScheduleTDS1: TDS on salary (Form 16), one row per employer.
export { SCHEDULE_TDS1_ROWS as TABLE_ScheduleTDS1 } from 'orvane-shared/lib/schedules/tax-paid/schedule-tds1/rows';
