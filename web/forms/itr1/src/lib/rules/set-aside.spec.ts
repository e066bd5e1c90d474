// Claims set aside by the new regime survive a draft saved in between and come back with the old regime.
import { describe, expect, it } from 'vitest';
import { reopenedDraft } from 'orvane-shared/lib/schedules/deductions/set-aside-testing';
import { SECTION_FIELDS } from './deduction-rules';
import { registerITR1, wholePassITR1 } from './engine-testing';
import { ID } from './ids';

const DATE = '2026-07-15';
const claim = (s: '80CCD1B' | '80C') => SECTION_FIELDS[s].claimed;
const num = (e: ReturnType<typeof registerITR1>, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);

describe('ITR-1 claims set aside across a draft reopened in the new regime', () => {
  it('a saved 80CCD(1B) of 40000 comes back when the reopened return switches to the old regime', () => {
    const e = wholePassITR1({ [ID.regime]: 'Y', [claim('80CCD1B')]: 40000 }, DATE);
    e.rules.get(claim('80CCD1B'))!.saveValidation({ id: claim('80CCD1B'), name: claim('80CCD1B'), value: '40000' });
    e.change(ID.regime, 'N');
    const reopened = reopenedDraft(e, () => registerITR1(DATE));
    reopened.change(ID.regime, 'Y');
    expect(num(reopened, claim('80CCD1B'))).toBe(40000);
  });
  it('an 80C schedule of 1,20,000 comes back when the reopened return switches to the old regime', () => {
    const rows = `${SECTION_FIELDS['80C'].claimed.replace('UsrSection80C', 'Schedule80C.Schedule80CDtls')}`;
    const e = wholePassITR1({ [ID.regime]: 'Y', [rows]: [{ Amount: 120000, IdentificationNo: 'LIC123' }] }, DATE);
    expect(num(e, claim('80C'))).toBe(120000);
    e.change(ID.regime, 'N');
    expect(num(e, claim('80C'))).toBe(0);
    const reopened = reopenedDraft(e, () => registerITR1(DATE));
    reopened.change(ID.regime, 'Y');
    expect(num(reopened, claim('80C'))).toBe(120000);
  });
  it('a return filed in the new regime carries no 80C schedule, though its rows wait in the draft', () => {
    const rows = SECTION_FIELDS['80C'].claimed.replace('UsrSection80C', 'Schedule80C.Schedule80CDtls');
    const e = wholePassITR1({ [ID.regime]: 'N', [rows]: [{ Amount: 120000, IdentificationNo: 'LIC123' }] }, DATE);
    expect(e.record.getRawDataByKey(rows)).toEqual([{ Amount: 120000, IdentificationNo: 'LIC123' }]);
    const itr1 = (JSON.parse(e.exportReturn()) as { ITR: { ITR1: Record<string, unknown> } }).ITR.ITR1;
    expect(itr1['Schedule80C']).toBeUndefined();
  });
});
