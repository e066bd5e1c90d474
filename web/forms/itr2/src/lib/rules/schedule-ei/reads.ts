// What ITR-2's Schedule EI rules read.
import { declareExemptIncomeReads } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei/reads';
import { ITR2_EXEMPT_INCOME } from './form';

export const SCHEDULE_EI_READS = declareExemptIncomeReads(ITR2_EXEMPT_INCOME);
