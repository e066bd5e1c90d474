import { describe, expect, it } from 'vitest';
import { TREATY } from 'orvane-shared/lib/schedules/heads/schedule-os/ids';
import { wholePassITR3 } from './engine-testing';
import { A9, B12 } from './capital-gains/ids';

// A treaty row names the country of its code, not the list's "code-name" label.
const NRI = { 'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' };

describe('ITR-3 treaty rows', () => {
  it.each([
    ['Schedule CG, A9', A9, '1', 'CANADA'],
    ['Schedule CG, B12', B12, '1', 'CANADA'],
    ['Schedule OS', TREATY, '1', 'CANADA'],
    ['Schedule CG, A9, another country', A9, '2', 'UNITED STATES OF AMERICA'],
  ])('%s: code %s is %s', (_, table, code, name) => {
    const e = wholePassITR3({ ...NRI, [table]: [{ CountryCodeExcludingIndia: code }] });
    expect(e.record.getJsonDataByKey(`${table}.0.CountryName`)).toBe(name);
  });
});
