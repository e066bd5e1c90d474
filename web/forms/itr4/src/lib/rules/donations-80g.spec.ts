// Section 80G on the form: each row's eligible amount, the qualifying limit
// with the other deductions, the donee-PAN and bank-code checks, the new
// regime, the split by category on export; each input entered last gives the
// whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { DONATION_MESSAGES as M } from '../definition/donation-messages';
import { at, el, incomePass, NEW, OLD, shown, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B4 } from './other-sources.ids';
import { itemOf } from './deductions.ids';
import { CATEGORIES, cardCopy, categoryTotal, G80 } from './donations-80g.ids';
import { registerITR4 } from './engine-testing';

const LOOKUPS = LookupTables.fromData({
  pinToState: { byState: { '09': [110001] }, multi: [[123456, ['06', '12']]] },
  countries: {},
  trDTAA: [],
  ifsc: { SBIN: 'STATE BANK OF INDIA' },
});
const income = (gti: number) => ({ [B4.rows]: [{ Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: gti, OthSrcOthNatOfInc: 'x' } }] });
const donee = (type: string, cash: number, other: number, more: object = {}) => ({
  DonationType_Dummy1: type, DoneePAN: 'AAATD1234K', DoneeWithPanName: 'Donee',
  GrpAmt: { DonationAmtCash: cash, DonationAmtOtherMode: other, ...(other > 0 ? { TransactionRefNum: 'R1', IFSCCode: 'SBIN0001234' } : {}) },
  ...more,
});
const pass = (inputs: Inputs) => incomePass({ [ID.dob]: '1990-01-01', [ID.employerCategory]: 'OTH', [ID.pan]: 'ABCPE1234F', ...inputs }, 'I', LOOKUPS);
const cell = (i: number, rel: string) => `${G80.rows}.${i}.${rel}`;
const eligibleOf = (e: FormEngine, code: string) => at(e, categoryTotal(CATEGORIES.find((c) => c.code === code)!.group, CATEGORIES.find((c) => c.code === code)!.eligible));

/** Each row's amount entered last (one change) gives the record of the whole pass. */
function amountsLast(inputs: Inputs) {
  const rows = inputs[G80.rows] as Array<{ GrpAmt: Record<string, number> }>;
  rows.forEach((r, i) => {
    const field = r.GrpAmt['DonationAmtOtherMode']! > 0 ? 'DonationAmtOtherMode' : 'DonationAmtCash';
    const before = structuredClone(rows);
    delete before[i]!.GrpAmt[field];
    const e = pass({ ...inputs, [G80.rows]: before });
    e.change(cell(i, `GrpAmt.${field}`), r.GrpAmt[field]);
    // The bank details open once an other-mode amount is there.
    for (const k of ['TransactionRefNum', 'IFSCCode']) if (r.GrpAmt[k] !== undefined) e.change(cell(i, `GrpAmt.${k}`), r.GrpAmt[k]);
    expect(shown(e), `row ${i}`).toEqual(shown(pass(inputs)));
  });
}

/** The table's text of the field's change check (or save check) for its stored value. */
function message(e: FormEngine, id: string): string {
  const rule = e.rules.get(id.replace(/\.\d+\./g, '.'))!;
  const key = rule.changeValidation(el(id, at(e, id)))[0] || rule.saveValidation(el(id, at(e, id)));
  const m = /\.(basic|validation)\.(\d+)$/.exec(key);
  if (!m) return key;
  const spec = M[id.replace(/\.\d+\./g, '.')]!;
  return m[1] === 'basic' ? spec.b![Number(m[2]) as 0]! : spec.v![Number(m[2])]!;
}

describe('80G rows', () => {
  it.each([
    ['"100N" cash 2,000', '100N', 2000, 0, 500000, 2000],
    ['"100N" cash 2,001', '100N', 2001, 0, 500000, 0],
    ['"100N" other mode 5,000', '100N', 0, 5000, 500000, 5000],
    ['"50N" other mode 5,001 rounds half up', '50N', 0, 5001, 500000, 2501],
    ['GTI 0', '100N', 0, 5000, 0, 0],
  ])('%s', (_, type, cash, other, gti, want) => {
    const inputs = { ...OLD, ...income(gti), [G80.rows]: [donee(type, cash, other)] };
    const e = pass(inputs);
    expect([at(e, cell(0, 'GrpAmt.EligibleDonationAmt')), at(e, cell(0, 'GrpAmt.DonationAmt'))]).toEqual([want, cash + other]);
    expect([at(e, itemOf('80G').claimed), at(e, itemOf('80G').eligible)]).toEqual([want, want]);
    if (gti > 0) amountsLast(inputs);
  });

  it('the category gives the percentage and the qualifying-limit flag; a cash row has no bank details', () => {
    const e = pass({ ...OLD, ...income(500000), [G80.rows]: [donee('50Y', 0, 10), donee('100N', 100, 0, { GrpAmt: { DonationAmtCash: 100, TransactionRefNum: 'R', IFSCCode: 'SBIN0001234' } })] });
    expect([at(e, cell(0, 'DonationEntitled_Dummy1')), at(e, cell(0, 'QualifyingLimit_Dummy1')), at(e, cell(1, 'DonationEntitled_Dummy1')), at(e, cell(1, 'QualifyingLimit_Dummy1'))])
      .toEqual(['50', 'Y', '100', 'N']);
    expect([at(e, cell(1, 'GrpAmt.TransactionRefNum')), at(e, cell(1, 'GrpAmt.IFSCCode'))]).toEqual(['', '']);
    const rule = (id: string) => e.rules.get(id)!;
    expect([rule(G80.other).isEditable(el(cell(1, 'GrpAmt.DonationAmtOtherMode'), '')), rule(G80.cash).isEditable(el(cell(0, 'GrpAmt.DonationAmtCash'), ''))]).toEqual([false, false]);
    expect([rule(G80.arn).isAvailable(el(cell(0, 'ArnNbr'), '')), rule(G80.arn).isAvailable(el(cell(1, 'ArnNbr'), ''))]).toEqual([true, false]);
  });
});

describe('80G qualifying limit', () => {
  it.each([
    ['"100Y" 80,000 takes the whole limit, "50Y" gets 0', [donee('100Y', 0, 80000), donee('50Y', 0, 60000)], {}, 50000, 0],
    ['"100Y" 20,000 leaves "50Y" half the rest', [donee('100Y', 0, 20000), donee('50Y', 0, 60000)], {}, 20000, 15000],
    ['80C 150,000 and a rent of 100,000 leave a limit of 29,000', [donee('100Y', 0, 40000)], { [itemOf('80C').claimed]: 150000, [itemOf('80GG').claimed]: 100000 }, 29000, 0],
  ])('%s', (_, rows, more, want100Y, want50Y) => {
    const inputs = { ...OLD, ...income(500000), ...more, [G80.rows]: rows };
    const e = pass(inputs);
    expect([eligibleOf(e, '100Y'), eligibleOf(e, '50Y')]).toEqual([want100Y, want50Y]);
    expect(at(e, G80.allEligible)).toBe(want100Y + want50Y);
    expect([at(e, cardCopy('TotEligibleDon100PercentApprReqd_Dummy1')), at(e, cardCopy('TotEligibleDon50PercentApprReqd_Dummy1'))]).toEqual([want100Y, want50Y]);
    amountsLast(inputs);
    // A change of another deduction reaches the limit.
    for (const id of Object.keys(more)) {
      const e2 = pass({ ...inputs, [id]: undefined });
      e2.change(id, (more as Inputs)[id]);
      expect(shown(e2), id).toEqual(shown(e));
    }
  });

  it('80GG reads the 80G eligible amount without a cycle', () => {
    const inputs = { ...OLD, ...income(500000), [itemOf('80GG').claimed]: 100000, [G80.rows]: [donee('100N', 0, 200000)] };
    const e = pass(inputs);
    // A quarter of 500,000 less 200,000.
    expect([at(e, itemOf('80G').eligible), at(e, itemOf('80GG').eligible)]).toEqual([200000, 60000]);
    amountsLast(inputs);
  });

  it('the new regime gives 0 claimed, eligible and card amounts', () => {
    const e = pass({ ...NEW, ...income(500000), [G80.rows]: [donee('100N', 0, 5000)] });
    expect([at(e, itemOf('80G').claimed), at(e, itemOf('80G').eligible), at(e, cardCopy('TotEligibleDon100Percent_Dummy1'))]).toEqual([0, 0, 0]);
  });
});

describe('80G checks', () => {
  const pan = (i: number) => cell(i, 'DoneePAN');
  it.each([
    ['the taxpayer\'s PAN', [donee('100N', 0, 10, { DoneePAN: 'ABCPE1234F' })], 0, M[G80.pan]!.v![0]],
    ['one PAN in "100N" and "50N"', [donee('100N', 0, 10), donee('50N', 0, 10)], 1, M[G80.pan]!.v![3]],
    ['one PAN twice in "100N"', [donee('100N', 0, 10), donee('100N', 0, 10)], 1, ''],
    ['two "50Y" rows with one PAN and one ARN', [donee('50Y', 0, 10, { ArnNbr: 'A1' }), donee('50Y', 0, 10, { ArnNbr: 'A1' })], 1, M[G80.pan]!.v![2]],
    ['two "50Y" rows with one PAN and no ARN', [donee('50Y', 0, 10), donee('50Y', 0, 10)], 1, M[G80.pan]!.v![2]],
    ['two "50Y" rows with different ARNs', [donee('50Y', 0, 10, { ArnNbr: 'A1' }), donee('50Y', 0, 10, { ArnNbr: 'A2' })], 1, ''],
    ['the exempt PAN in every category', ['100N', '50N', '100Y', '50Y'].map((t) => donee(t, 0, 10, { DoneePAN: 'AAAAR1077P' })), 3, ''],
  ])('%s', (_, rows, row, want) => {
    expect(message(pass({ ...OLD, ...income(500000), [G80.rows]: rows }), pan(row))).toBe(want);
  });

  it('cash twice for one donee, both amounts 0, and an unknown bank code', () => {
    const e = pass({ ...OLD, ...income(500000), [G80.rows]: [donee('100N', 500, 0), donee('100N', 700, 0), donee('50N', 0, 0, { DoneePAN: 'AAATE1234K' }), donee('100N', 0, 10, { DoneePAN: 'AAATF1234K', GrpAmt: { DonationAmtOtherMode: 10, TransactionRefNum: 'R', IFSCCode: 'ABCD0123456' } })] });
    expect(message(e, cell(1, 'GrpAmt.DonationAmtCash'))).toBe("Same PAN cannot be entered for 'Donation in cash'");
    expect(message(e, cell(2, 'GrpAmt.DonationAmtOtherMode'))).toBe(M[G80.other]!.v![0]);
    expect(message(e, cell(3, 'GrpAmt.IFSCCode'))).toBe('Please enter a valid IFSC in Bank Details.');
    expect(e.rules.get(G80.cash)!.isMandatory(el(cell(2, 'GrpAmt.DonationAmtCash'), ''))).toBe(false);
  });

  it('a PIN of one state fills the state and narrows the choice', () => {
    const e = pass({ ...OLD, ...income(500000), [G80.rows]: [donee('100N', 0, 10, { AddressDetail: { PinCode: 110001 } })] });
    expect(at(e, cell(0, 'AddressDetail.StateCode'))).toBe('09');
    expect(e.rules.get(G80.state)!.EnumCondition(el(cell(0, 'AddressDetail.StateCode'), '09'))).toEqual(['09']);
  });
});

describe('80G in the return', () => {
  it('50Y, 100N, 50Y are split by category on export and joined 100N first on import', () => {
    const e = pass({ ...OLD, ...income(500000), [G80.rows]: [donee('50Y', 0, 100, { DoneeWithPanName: 'a' }), donee('100N', 0, 200, { DoneeWithPanName: 'b' }), donee('50Y', 0, 300, { DoneeWithPanName: 'c' })] });
    const out = (e.generateReturnDocument()['ITR'] as Record<string, Record<string, unknown>>)['ITR4']!;
    const g = out['Schedule80G'] as Record<string, { DoneeWithPan?: Array<Record<string, unknown>> }>;
    expect(g['Don50PercentApprReqd']!.DoneeWithPan!.map((d) => d['DoneeWithPanName'])).toEqual(['a', 'c']);
    expect(g['Don100Percent']!.DoneeWithPan!.map((d) => d['DoneeWithPanName'])).toEqual(['b']);
    const back = registerITR4('2026-07-15', LOOKUPS);
    back.importReturn(JSON.stringify({ ITR: { ITR4: out } }));
    const rows = back.record.getJsonDataByKey(G80.rows) as Array<Record<string, unknown>>;
    expect(rows.map((r) => [r['DonationType_Dummy1'], r['DoneeWithPanName']])).toEqual([['100N', 'b'], ['50Y', 'a'], ['50Y', 'c']]);
  });
});
