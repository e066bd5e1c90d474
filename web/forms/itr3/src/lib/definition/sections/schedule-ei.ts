// Schedule EI as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_EI_ROWS as TABLE_ScheduleEI } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei/rows';
