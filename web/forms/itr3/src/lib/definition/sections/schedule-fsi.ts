// Schedule FSI as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_FSI_ROWS as TABLE_ScheduleFSI } from 'orvane-shared/lib/schedules/foreign/schedule-fsi/rows';
