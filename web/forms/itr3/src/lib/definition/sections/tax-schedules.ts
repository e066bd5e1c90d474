// The tables of Schedules SI, AMT, AMTC, 5A and ESOP by key.
import { TABLE_Schedule5A2014 } from './schedule-5a';
import { TABLE_ScheduleAMT, TABLE_ScheduleAMTC } from './schedule-amt';
import { TABLE_ScheduleESOP } from './schedule-esop';
import { TABLE_ScheduleSI } from './schedule-si';

export const TAX_SCHEDULE_TABLES: Record<string, string> = {
  ScheduleSI: TABLE_ScheduleSI,
  ScheduleAMT: TABLE_ScheduleAMT,
  ScheduleAMTC: TABLE_ScheduleAMTC,
  Schedule5A2014: TABLE_Schedule5A2014,
  ScheduleESOP: TABLE_ScheduleESOP,
};
