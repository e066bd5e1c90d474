// The headings of Schedule VI-A's two columns as the schedule prints them: the amounts the
// filer claims and the amounts the return allows, in English and Hindi.
import { messageFieldKey } from '../../../engine/messages';
import { ALLOWED, CLAIMED } from './ids';

export const VIA_COLUMNS = [
  { id: CLAIMED, en: 'Amounts', hi: 'दावा की गई राशि' },
  { id: ALLOWED, en: 'System Calculated', hi: 'प्रणाली द्वारा परिकलित' },
] as const;

/** The Hindi headings by their English text. */
export const VIA_COLUMN_HINDI_BY_TEXT: Readonly<Record<string, string>> = Object.fromEntries(VIA_COLUMNS.map((c) => [c.en, c.hi]));

/** The Hindi headings by their label keys. */
export const VIA_COLUMN_HINDI_LABELS: Readonly<Record<string, string>> = Object.fromEntries(VIA_COLUMNS.map((c) => [messageFieldKey(c.id), c.hi]));
