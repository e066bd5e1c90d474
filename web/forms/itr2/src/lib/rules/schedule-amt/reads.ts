// What the Schedule AMT rules read (Schedule AMTC's come with the shared credit rules).
import { AMTC_RULES, SCHEDULE_AMT } from './computations';

export const SCHEDULE_AMT_READS = SCHEDULE_AMT.reads;
export const SCHEDULE_AMTC_READS = AMTC_RULES.reads;
