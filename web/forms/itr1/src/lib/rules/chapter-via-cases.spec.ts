// The shared Chapter VI-A cases through ITR-1's record.
import { chapterVIACaseRows } from 'orvane-shared/lib/schedules/deductions/case-table';
import { ITR1_CHAPTER_VIA } from './deductions';

it.each(chapterVIACaseRows('ITR1', ITR1_CHAPTER_VIA))('%s', (_name, got, want) => expect(got).toEqual(want));
