// The foreign-income and disclosure schedules' tables.
export { TABLE_ScheduleFSI } from './schedule-fsi';
export { TABLE_ScheduleTR1 } from './schedule-tr1';
export { TABLE_ScheduleFA } from './schedule-fa';
export { TABLE_ScheduleAL } from './schedule-al';
