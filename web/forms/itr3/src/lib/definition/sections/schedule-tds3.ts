// ScheduleTDS3: TDS on rent and property transactions (Forms 16B, 16C, 16D, 16E), the shared rows.
export { SCHEDULE_TDS3_ROWS as TABLE_ScheduleTDS3 } from 'orvane-shared/lib/schedules/tax-paid/schedule-tds3/rows';
