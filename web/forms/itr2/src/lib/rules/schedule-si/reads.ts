// What the Schedule SI rules read, declared with the shared rules.
import { SI_RULES } from './adapter';

export const SCHEDULE_SI_READS = SI_RULES.reads;
