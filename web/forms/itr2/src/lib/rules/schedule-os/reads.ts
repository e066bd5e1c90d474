// What ITR-2's Schedule OS rules read.
import { declareOtherSourcesReads } from 'orvane-shared/lib/schedules/heads/schedule-os/reads';
import { ITR2_OTHER_SOURCES } from './form';

export const SCHEDULE_OS_READS = declareOtherSourcesReads(ITR2_OTHER_SOURCES);
