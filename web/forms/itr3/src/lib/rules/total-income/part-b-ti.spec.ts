import { describe, expect, it } from 'vitest';
import { bothWays, numberAt, wholeTax, type Inputs } from '../tax-liability/testing';
import { RECOMPUTE_OS3C } from '../set-off/computations';
import { ruleOf, elem } from '../engine-testing';
import { LINE as L, SOURCE as S } from './ids';

const FS = 'PartA_GEN1.FilingStatus.';
const resident = (dob = '1990-01-01', more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.PersonalInfo.DOB': dob, [`${FS}ResidentialStatus`]: 'RES', ...more,
});
const OLD: Inputs = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
const NEW: Inputs = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
/** Normal income that reaches Part B-TI unchanged (other sources). */
const income = (x: number): Inputs => ({ [S.osNormal]: x });

const CASES: Array<[string, Inputs, Partial<Record<keyof typeof L, number>>]> = [
  ['a business loss leaves 3i nil, a speculative loss passes through',
    { ...resident(), ...NEW, [S.bus]: -50000, [S.spec]: -2000, [S.specified]: 3000, [S.bus115[0]]: 1000 },
    { bus: 0, spec: -2000, specified: 3000, bus115: 1000, busTotal: 2000, headTotal: 2000 }],
  ['agricultural income of 5,000 is not counted for rate', { ...resident(), ...OLD, ...income(600000), [S.netAgri]: 5000 }, { agri: 0, aggregate: 600000 }],
  ['agricultural income of 5,001 is counted whole', { ...resident(), ...OLD, ...income(600000), [S.netAgri]: 5001 }, { agri: 5001, aggregate: 605001 }],
  ['a resident aged 65 at 3,10,000 has aggregate income', { ...resident('1960-06-01'), ...OLD, ...income(310000), [S.netAgri]: 10000 }, { total: 310000, aggregate: 320000 }],
  ['a resident aged 65 at 3,00,000 has none', { ...resident('1960-06-01'), ...OLD, ...income(300000), [S.netAgri]: 10000 }, { total: 300000, aggregate: 0 }],
  ['lines 13 and 19 are nil under the new regime',
    { ...resident(), ...NEW, ...income(900000), [S.businessAfterSetOff]: 900000, [S.sez]: 100000, [S.deemed]: 2000000 },
    { sez: 0, deemed: 0, total: 900000 }],
  ['lines 13 and 19 under the old regime',
    { ...resident(), ...OLD, [S.bus]: 900000, [S.businessAfterSetOff]: 900000, [S.deemedProfits[0]]: 100000, [S.sez]: 900000, [S.deemed]: 2000000 },
    { sez: 800000, deemed: 2000000, total: 100000 }],
  ['Chapter VI-A is cut to line 10 less line 11',
    { ...resident(), ...OLD, ...income(300000), [S.siIncome]: 250000, [S.viaB[0]]: 150000, [S.viaRoom[6]]: 300000 },
    { viaB: 150000, via: 50000, total: 250000 }],
  ['losses of the year and brought forward come off',
    { ...resident(), ...OLD, ...income(500000), [S.currentLoss[0]]: 100000, [S.broughtForward[1]]: 50000 },
    { headTotal: 500000, currentLoss: 100000, afterCurrent: 400000, broughtForward: 50000, gti: 350000 }],
];

describe('Part B-TI', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    const e = bothWays(inputs);
    const got = Object.fromEntries(Object.keys(want).map((k) => [k, numberAt(e, L[k as keyof typeof L])]));
    expect(got).toEqual(want);
  });

  it('shows every line read-only, the 12.5 % gains too, and the old-regime lines only there', () => {
    const e = wholeTax({ ...resident(), ...NEW });
    expect(ruleOf(e, L.gti).isEditable(elem(L.gti))).toBe(false);
    expect(ruleOf(e, L.lt12).isEditable(elem(L.lt12))).toBe(false);
    expect(ruleOf(e, L.sez).isAvailable(elem(L.sez))).toBe(false);
    const old = wholeTax({ ...resident(), ...OLD });
    expect(ruleOf(old, L.deemed).isAvailable(elem(L.deemed))).toBe(true);
  });

  it('raises the interest-expense recompute when gross total income moves, and not when it stays', () => {
    const e = wholeTax({ ...resident(), ...NEW, ...income(500000) });
    e.globalVariables.set(RECOMPUTE_OS3C, false);
    e.change(S.hp, 0);
    expect(e.globalVariables.get(RECOMPUTE_OS3C)).toBe(false);
    e.change(S.hp, 1000);
    expect(numberAt(e, L.gti)).toBe(501000);
    expect(e.globalVariables.get(RECOMPUTE_OS3C)).toBe(true);
  });
});
