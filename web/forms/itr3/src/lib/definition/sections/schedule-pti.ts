// Schedule PTI as ITR-3 has it: the shared rows, statutory order and wording.
export { SCHEDULE_PTI_ROWS as TABLE_SchedulePTI } from 'orvane-shared/lib/schedules/pass-through/schedule-pti/rows';
