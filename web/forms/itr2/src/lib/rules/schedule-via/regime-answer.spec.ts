// The regime answer as the schedule-questions page stores it (a plain record write, then the next recomputation),
// and what it leaves of a Chapter VI-A claim.
import { describe, expect, it } from 'vitest';
import { answeredRegimes } from 'orvane-shared/lib/return-facts/regime';
import { REGIME as REGIME_ANSWERS } from '../regime';
import { elem, ruleOf, wholePassITR2 } from '../engine-testing';

const REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
const ALLOWED_80C = 'ScheduleVIA.DeductUndChapVIA.Section80C';

const withClaim = (section: number) =>
  wholePassITR2({
    'PartA_GEN1.PersonalInfo.Status': 'I',
    'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
    'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
    'PartA_GEN1.FilingStatus.ReturnFileSec': section,
    'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 500000,
    'Schedule80C.Schedule80CDtls': [{ Amount: 100000, IdentificationNo: 'P1' }],
  });

describe('opting out of the new regime on the schedule questions', () => {
  it.each([
    // On time: the answer stands and the claim is allowed.
    [11, true, 'Y', { old: true, new: false }, 100000],
    // Belated: the return stays in the new regime, so the answer cannot be taken and the claim goes.
    [12, false, 'N', { old: false, new: true }, 0],
  ])('section %i: editable %s, stored %s', (section, editable, stored, flags, allowed) => {
    const e = withClaim(section);
    expect(ruleOf(e, REGIME).isEditable(elem(REGIME, 'Y'))).toBe(editable);
    e.record.setJsonDataByKey(REGIME, 'Y');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(REGIME)).toBe(stored);
    expect(answeredRegimes(REGIME_ANSWERS, (id) => String(e.record.getJsonDataByKey(id) ?? ''))).toEqual(flags);
    expect(Number(e.record.getJsonDataByKey(ALLOWED_80C) ?? 0)).toBe(allowed);
  });
});
