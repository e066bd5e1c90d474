// Schedule AL as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_AL_ROWS as TABLE_ScheduleAL } from 'orvane-shared/lib/schedules/assets/schedule-al/rows';
