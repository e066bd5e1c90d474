import { describe, expect, it } from 'vitest';
import { staticMapITR1 } from './itr1-definition';

// A malformed identifier in Chapter VI-A gets its field's own message, not the
// page's general one: the message shown for a value outside the field's pattern.
describe('ITR-1 Chapter VI-A identifiers', () => {
  it.each([
    ['Total_Deductions.ScheduleVIA.PRANNum.PRANNumDtls.PRANNum', 'Please enter a valid 12 digit PRAN'],
    ['Total_Deductions.ScheduleVIA.Sec80DD.Schedule80DD.Form10IAAckNum', 'Please enter a valid Acknowledgement number of Form 10IA'],
    ['Total_Deductions.ScheduleVIA.Sec80U.Schedule80U.Form10IAAckNum', 'Please enter a valid Acknowledgement number of Form 10IA'],
  ])('%s has a pattern and its own message for a value outside it', (id, text) => {
    const rec = staticMapITR1.get(id);
    expect(rec?.Pattern, id).toBeTruthy();
    expect(rec!.ErrorMessages.basic[3]).toBe(text);
  });
});
