// Whole returns through Part B-TI and Part B-TTI with the surcharge and interest
// rules live: total income rounded to ten (section 288A) and the regime of a
// belated return without business income (section 115BAC(6)).
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { registerITR3 } from '../engine-testing';
import { LINE as TI, SOURCE as TI_SOURCE } from '../total-income/ids';
import { TTI } from './ids';
import { numberAt, standIns, STOOD_IN, type Inputs } from './testing';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
/** The surcharge, interest and fee lines are computed here, not stood in. */
const COMPUTED: readonly string[] = [
  TTI.deemedSurcharge, TTI.surcharge115BBEBefore, TTI.surchargeBefore, TTI.surcharge115BBE, TTI.surchargeAfterRelief, TTI.surcharge,
  TTI.int234A, TTI.int234B, TTI.int234C, TTI.fee234F, TTI.fee234I, TTI.interestTotal,
];

function computed(inputs: Inputs, systemDate = '2026-07-15'): FormEngine {
  const e = standIns(registerITR3(systemDate), STOOD_IN.filter((id) => !COMPUTED.includes(id)));
  for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return e;
}

const person = (dob: string, more: Inputs): Inputs => ({
  [`${PI}Status`]: 'I', [`${PI}DOB`]: dob, [`${FS}ResidentialStatus`]: 'RES', [`${FS}IncFrmBusOrProf`]: 'N', ...more,
});

describe('Part B-TI and B-TTI by the Act', () => {
  it('total income of 50,00,001 is 50,00,000: no surcharge, 13,65,000 with cess', () => {
    const e = computed(person('1990-01-01', { [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}ReturnFileSec`]: 11, [TI_SOURCE.osNormal]: 5000001 }));
    expect([numberAt(e, TI.total), numberAt(e, TTI.surcharge), numberAt(e, TTI.gross)]).toEqual([5000000, 0, 1365000]);
  });

  it.each([
    ['a belated return is taxed in the new regime', 12, 0],
    ['a return in time keeps the old regime chosen', 11, 19770],
  ] as const)('%s: a senior with salary and interest, old regime chosen', (_name, section, net) => {
    const e = computed(person('1960-05-01', {
      [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}ReturnFileSec`]: section,
      [TI_SOURCE.salaries]: 450000, [TI_SOURCE.osNormal]: 95050,
    }), '2026-07-15');
    expect(numberAt(e, TTI.net)).toBe(net);
  });
});
