// Schedule FA as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_FA_ROWS as TABLE_ScheduleFA, FA_TABLE_DATA, FA_MESSAGES, FA_CSV_COLUMNS } from 'orvane-shared/lib/schedules/foreign/schedule-fa/rows';
