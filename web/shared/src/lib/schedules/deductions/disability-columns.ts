// The columns the two disability schedules (80DD, 80U) print alike.
import { CHAPTER_VIA_2026_27 } from '../year-2026-27';

// The shared date pattern holds a "|", so the tables name it.
export const DATE = '@DATE';
/** Letters and digits, `n` of them ("15", "0,15"). */
export const ALNUM = (n: string) => `[a-zA-Z0-9]{${n}}`;
/** The amount is at most the larger of the year's two deductions. */
export const DISABILITY_MAX = `0..${Math.max(...Object.values(CHAPTER_VIA_2026_27.disability))}`;
export const DISABILITY_TYPES = '1=autism, cerebral palsy, or multiple disabilities;2=others';
