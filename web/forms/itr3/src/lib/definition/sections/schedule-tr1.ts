// Schedule TR1 as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_TR_ROWS as TABLE_ScheduleTR1 } from 'orvane-shared/lib/schedules/foreign/schedule-tr/rows';
