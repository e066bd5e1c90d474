// Schedule 5A2014 as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_5A_ROWS as TABLE_Schedule5A2014 } from 'orvane-shared/lib/schedules/pass-through/schedule-5a/rows';
