// The shared Chapter VI-A cases through ITR-2's record.
import { chapterVIACaseRows } from 'orvane-shared/lib/schedules/deductions/case-table';
import { SCHEDULE_VIA_RECORD } from 'orvane-shared/lib/schedules/deductions/schedule-via';

it.each(chapterVIACaseRows('ITR2', SCHEDULE_VIA_RECORD))('%s', (_name, got, want) => expect(got).toEqual(want));
