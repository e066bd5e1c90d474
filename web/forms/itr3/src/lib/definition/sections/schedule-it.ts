// ScheduleIT: challans of advance tax and self-assessment tax.
export { SCHEDULE_IT_ROWS as TABLE_ScheduleIT } from 'orvane-shared/lib/schedules/tax-paid/schedule-it/rows';
