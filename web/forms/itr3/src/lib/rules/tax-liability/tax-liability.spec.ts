import { describe, expect, it } from 'vitest';
import { elem, ruleOf } from '../engine-testing';
import { SOURCE as TI_SOURCE } from '../total-income/ids';
import { SI, SOURCE, TTI } from './ids';
import { bothWays, numberAt, wholeTax, type Inputs } from './testing';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const person = (more: Inputs = {}): Inputs => ({ [`${PI}Status`]: 'I', [`${PI}DOB`]: '1990-01-01', [`${FS}ResidentialStatus`]: 'RES', ...more });
const OLD: Inputs = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
const NEW: Inputs = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
/** Normal income (other sources) and, where given, income at special rates with its Schedule SI rows. */
const income = (normal: number, special?: { income: number; tax: number; rows: Array<[string, number]> }): Inputs => ({
  [TI_SOURCE.osNormal]: normal + (special?.income ?? 0),
  ...(special && {
    [TI_SOURCE.siIncome]: special.income,
    [TI_SOURCE.siTaxable]: special.income,
    [SI.totalTax]: special.tax,
    [SI.rows]: special.rows.map(([SecCode, SplRateIncTax]) => ({ SecCode, SplRateIncTax })),
  }),
});

type Want = Partial<Record<keyof typeof TTI, number>>;
const TAX_CASES: Array<[string, Inputs, Want]> = [
  ['new regime at 12,00,000 pays nothing', { ...person(), ...NEW, ...income(1200000) }, { normal: 60000, rebate: 60000, afterRebate: 0 }],
  ['new regime at 12,10,000 keeps the income above the limit', { ...person(), ...NEW, ...income(1210000) }, { normal: 61500, rebate: 51500, afterRebate: 10000 }],
  ['slab income 11,75,000 and 25,000 under 111A',
    { ...person(), ...NEW, ...income(1175000, { income: 25000, tax: 5000, rows: [['1A', 5000]] }) },
    { normal: 57500, special: 5000, rebate: 57500, afterRebate: 5000 }],
  // The rebate is tested on total income (12,50,000) with marginal relief, not on slab income.
  ['slab income 11,50,000 and 1,00,000 under 112A',
    { ...person(), ...NEW, ...income(1150000, { income: 100000, tax: 0, rows: [['2A', 0]] }) },
    { normal: 55000, rebate: 5000, afterRebate: 50000, cess: 2000, net: 52000 }],
  ['old regime 5,00,000 with 112A tax of 3,000',
    { ...person(), ...OLD, ...income(380000, { income: 120000, tax: 3000, rows: [['2A', 3000]] }) },
    { normal: 6500, onTotal: 9500, rebate: 6500, afterRebate: 3000 }],
  ['old regime 5,00,000 with 2d of 13,500 and 112A tax of 3,000',
    { ...person(), ...OLD, ...income(440000, { income: 60000, tax: 4000, rows: [['2A', 3000], ['1A', 1000]] }) },
    { normal: 9500, onTotal: 13500, rebate: 10500, afterRebate: 3000 }],
  // Total income is rounded to ten (section 288A): 5,00,001 is 5,00,000, and the first income above the limit is 5,00,010.
  ['old regime 5,00,001 is 5,00,000 and gets the rebate', { ...person(), ...OLD, ...income(500001) }, { normal: 12500, rebate: 12500 }],
  ['old regime 5,00,010 gets no rebate', { ...person(), ...OLD, ...income(500010) }, { normal: 12502, rebate: 0 }],
  ['a non-resident gets no rebate', { ...person({ [`${FS}ResidentialStatus`]: 'NRI' }), ...NEW, ...income(1200000) }, { rebate: 0, gross: 62400 }],
  ['an HUF gets no rebate', { ...person({ [`${PI}Status`]: 'H' }), ...OLD, ...income(500000) }, { normal: 12500, rebate: 0 }],
  ['born 1 April 1966: 60 or over', { ...person({ [`${PI}DOB`]: '1966-04-01' }), ...OLD, ...income(400000) }, { normal: 5000 }],
  ['born 2 April 1966: below 60', { ...person({ [`${PI}DOB`]: '1966-04-02' }), ...OLD, ...income(400000) }, { normal: 7500 }],
  ['agricultural income of 1,00,000 is given back', { ...person({ [`${PI}Status`]: 'H' }), ...OLD, ...income(600000), [TI_SOURCE.netAgri]: 100000 },
    { normal: 52500, agriRebate: 5000, onTotal: 47500 }],
  ['an unanswered regime computes no slab tax', { ...person(), ...income(900000) }, { normal: 0, agriRebate: 0, rebate: 0 }],
  // The schedules work in the old regime meanwhile, but there is no slab tax for its rebate to reduce.
  ['an unanswered regime gives no rebate against tax under 111A',
    { ...person(), ...income(300000, { income: 50000, tax: 10000, rows: [['1A', 10000]] }) }, { normal: 0, special: 10000, rebate: 0, afterRebate: 10000 }],
];

const LIABILITY_CASES: Array<[string, Inputs, Want]> = [
  ['new regime: 3 is 2i and there is no credit', { ...person(), ...NEW, ...income(1500000) },
    { normal: 105000, gross: 109200, grossPayable: 109200, credit: 0, net: 109200 }],
  ['old regime: 1d of 2,00,000 above 2i of 1,50,000 takes no credit',
    { ...person(), ...OLD, ...income(1020834), [SOURCE.amtTax]: 192308, [SOURCE.amtcCredit]: 50000 },
    { deemedTotal: 200000, grossPayable: 200000, credit: 0, payableNow: 200000 }],
  ['old regime: 2i of 2,50,000 above 1d takes the credit',
    { ...person(), ...OLD, ...income(1500000), [SOURCE.amtTax]: 192308, [SOURCE.amtcCredit]: 50000 },
    { gross: 273000, grossPayable: 273000, credit: 50000, afterCredit: 223000 }],
  ['reliefs above 2i are cut to it',
    { ...person(), ...NEW, ...income(1300000), [SOURCE.reliefTreaty]: 90000, [SOURCE.reliefNoTreaty]: 70000, [TTI.relief89]: 10000 },
    { gross: 78000, relief90: 78000, relief91: 70000, reliefTotal: 78000, net: 0 }],
  // Typed before the status (an HUF cannot type it): the status takes it away.
  ['an HUF has no relief under section 89', { [TTI.relief89]: 5000, ...person({ [`${PI}Status`]: 'H' }), ...OLD, ...income(600000) },
    { relief89: 0, net: 33800 }],
  ['tax deferred on a start-up option of the second employer counts',
    {
      ...person(), ...NEW, ...income(0), [TI_SOURCE.salaries]: 2000000, [SOURCE.salaryAfterSetOff]: 2000000, [TI_SOURCE.osNormal]: 0,
      [SOURCE.employers]: [
        { Salarys: { NatureOfPerquisites: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 50000 }] } } },
        { Salarys: { NatureOfPerquisites: { OthersIncDtls: [{ NatureDesc: '16', OthAmount: 500000 }] } } },
      ],
    },
    { normal: 200000, deferred: 52000, payableNow: 156000 }],
  ['interest and fees add to the aggregate liability', { ...person(), ...NEW, ...income(1300000), [TTI.interestTotal]: 1234 }, { net: 78000, aggregate: 79234 }],
];

const PAID_CASES: Array<[string, Inputs, Want]> = [
  ['31 March 2026 is advance tax, 1 April 2026 self-assessment tax, 31 March 2025 neither',
    { ...person(), ...NEW, [SOURCE.payments]: [{ DateDep: '2026-03-31', Amt: 100 }, { DateDep: '2026-04-01', Amt: 20 }, { DateDep: '2025-03-31', Amt: 7 }] },
    { advance: 100, selfAssessment: 20, paid: 120 }],
  ['liability 10,005 is payable as 10,010', { ...person(), ...NEW, [TTI.interestTotal]: 10005 }, { payable: 10010, refund: 0 }],
  ['liability 10,004 is payable as 10,000', { ...person(), ...NEW, [TTI.interestTotal]: 10004 }, { payable: 10000 }],
  ['taxes paid 5 above the liability are refunded as 10', { ...person(), ...NEW, [TTI.interestTotal]: 100, [SOURCE.tds[1]]: 105 }, { tds: 105, refund: 10, payable: 0 }],
  ['taxes paid 4 above the liability give no refund', { ...person(), ...NEW, [TTI.interestTotal]: 100, [SOURCE.tcs]: 104 }, { tcs: 104, refund: 0, payable: 0 }],
];

describe('Part B-TTI', () => {
  it.each([...TAX_CASES, ...LIABILITY_CASES, ...PAID_CASES])('%s', (_name, inputs, want) => {
    const e = bothWays(inputs);
    expect(Object.fromEntries(Object.keys(want).map((k) => [k, numberAt(e, TTI[k as keyof typeof TTI])]))).toEqual(want);
  });
});
