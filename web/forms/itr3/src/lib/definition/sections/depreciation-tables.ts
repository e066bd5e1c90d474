// The tables of the depreciation schedules and of the business schedules
// beside them (ESR, UD, 10AA, IF, SPI) and Schedule BP, by schedule key.
import { TABLE_Schedule10AA } from './schedule-10aa';
import { TABLE_ITR3ScheduleBP } from './schedule-bp';
import { TABLE_ScheduleDEP } from './schedule-dep';
import { TABLE_ScheduleDOA, TABLE_ScheduleDPM, TABLE_ScheduleDPMDOA } from './schedule-dpm-doa';
import { TABLE_ScheduleESR } from './schedule-esr';
import { TABLE_ScheduleIF, TABLE_ScheduleSPI } from './schedule-if-spi';
import { TABLE_ITR3ScheduleUD } from './schedule-ud';

export const DEPRECIATION_TABLES: Record<string, string> = {
  ScheduleDPMDOA: TABLE_ScheduleDPMDOA,
  ScheduleDPM: TABLE_ScheduleDPM,
  ScheduleDOA: TABLE_ScheduleDOA,
  ScheduleDEP: TABLE_ScheduleDEP,
  ScheduleESR: TABLE_ScheduleESR,
  ITR3ScheduleUD: TABLE_ITR3ScheduleUD,
  Schedule10AA: TABLE_Schedule10AA,
  ScheduleIF: TABLE_ScheduleIF,
  ScheduleSPI: TABLE_ScheduleSPI,
  ITR3ScheduleBP: TABLE_ITR3ScheduleBP,
};
