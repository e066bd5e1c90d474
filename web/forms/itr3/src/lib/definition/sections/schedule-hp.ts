// Schedule HP as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_HP_ROWS as TABLE_ScheduleHP } from 'orvane-shared/lib/schedules/heads/schedule-hp/rows';
