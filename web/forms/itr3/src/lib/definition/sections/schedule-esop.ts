// Schedule ESOP as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_ESOP_ROWS as TABLE_ScheduleESOP } from 'orvane-shared/lib/schedules/heads/schedule-esop/rows';
