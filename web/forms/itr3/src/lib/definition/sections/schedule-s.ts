// Schedule S as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_S_ROWS as TABLE_ScheduleS } from 'orvane-shared/lib/schedules/heads/schedule-s/rows';
