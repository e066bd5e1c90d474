// The shared Chapter VI-A cases through ITR-4's record.
import { chapterVIACaseRows } from 'orvane-shared/lib/schedules/deductions/case-table';
import { ITR4_CHAPTER_VIA } from './deduction-claims.rules';

it.each(chapterVIACaseRows('ITR4', ITR4_CHAPTER_VIA))('%s', (_name, got, want) => expect(got).toEqual(want));
