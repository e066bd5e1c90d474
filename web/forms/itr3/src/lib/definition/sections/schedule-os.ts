// Schedule OS as ITR-3 has it: the shared rows with ITR-3's keys of the accrual cells.
import { scheduleOSRows } from 'orvane-shared/lib/schedules/heads/schedule-os/rows';
import { ITR3_ACCRUAL_CELLS } from '../../rules/other-sources.cells';

export const TABLE_ScheduleOS = scheduleOSRows(ITR3_ACCRUAL_CELLS);
