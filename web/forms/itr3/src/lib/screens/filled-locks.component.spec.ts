// A field the pre-fill supplies is locked only while it holds a valid value:
// with a pre-fill that has no date of birth, "A8. Date of Birth" is an input
// on its sub-page of Part A General, the page does not confirm without it,
// the date typed there is kept, and the whole-return check no longer asks.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const DOB = 'PartA_GEN1.PersonalInfo.DOB';
const PROFILE = 'PartA_GEN1.PartA_GEN1_Gr7';
const withDob = (dob: string | undefined) => {
  const { DOB: _dropped, ...info } = RESIDENT_PART_A.PersonalInfo;
  return { ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, PersonalInfo: { ...info, ...(dob === undefined ? {} : { DOB: dob }) } } } } };
};
const asked = () => JSONService.engine.validateJSON().filter((e) => e.id === DOB);

describe('ITR-3 Part A General: the date of birth is locked only when filled', () => {
  it('a pre-fill without it: an input, asked on Confirm, typed, confirmed, no longer asked', () => {
    const page = mountTreeScreen(ITR3_MOUNT, withDob(undefined)).open(PROFILE);
    expect(page.el.querySelector(`output[id="${DOB}"]`)).toBeNull();
    const text = page.el.querySelector(`[id="${DOB}_input"]`) as HTMLInputElement;
    text.focus();
    expect(document.activeElement).toBe(text);
    page.confirm();
    expect(page.messages().filter((m) => m.startsWith(DOB))).not.toEqual([]);
    text.value = '15/04/1980';
    text.dispatchEvent(new Event('input'));
    text.dispatchEvent(new Event('change'));
    page.fixture.detectChanges();
    // Still an input while the page is open: a slip can be mended before Confirm.
    expect(page.el.querySelector(`[id="${DOB}_input"]`)).not.toBeNull();
    page.confirm();
    expect(page.messages()).toEqual([]);
    expect(JSONService.engine.record.getJsonDataByKey(DOB)).toBe('1980-04-15');
    expect(asked()).toEqual([]);
  });

  it.each([
    ['a valid date: fixed text', '1980-04-15', true],
    ['a date in the wrong form: an input', '15-04-1980', false],
    ['an empty date: an input', '', false],
  ])('a pre-fill with %s', (_label, dob, locked) => {
    const page = mountTreeScreen(ITR3_MOUNT, withDob(dob)).open(PROFILE);
    expect(!!page.el.querySelector(`output[id="${DOB}"]`)).toBe(locked);
    expect(!!page.el.querySelector(`[id="${DOB}_input"]`)).toBe(!locked);
  });
});
