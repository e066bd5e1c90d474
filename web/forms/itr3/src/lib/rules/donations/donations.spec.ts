// The donation schedules of ITR-3: each case's figures from a whole pass, and the same when
// every input is typed one after another; the checks of their cells.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, messageText, ruleOf } from '../engine-testing';
import { FS } from '../regime';
import { num, standIns, typedVIA as typedWithVIA, wholeVIA as wholeWithVIA } from '../chapter-via/testing';
import { registerITR3 } from '../engine-testing';
import { DONATION_TEXTS as T } from './texts';

const PI = 'PartA_GEN1.PersonalInfo.';
const GTI = 'PartB_TI.GrossTotalIncome';
const SPL = 'PartB_TI.IncChargeTaxSplRate111A112';
const G = (k: string) => `Schedule80G.${k}`;
const ALLOWED = (k: string) => `ScheduleVIA.DeductUndChapVIA.${k}`;
const CLAIMED = (k: string) => `ScheduleVIA.UsrDeductUndChapVIA.${k}`;
const ROWS = { A: G('Don100Percent.DoneeWithPan'), B: G('Don50PercentNoApprReqd.DoneeWithPan'), C: G('Don100PercentApprReqd.DoneeWithPan'), D: G('Don50PercentApprReqd.DoneeWithPan') };
const GGA = 'Schedule80GGA.DonationDtlsSciRsrchRuralDev';
const GGC = 'Schedule80GGC.Schedule80GGCDetails';

// A return without business income answers the regime by one question.
const OLD = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
const person = (gti: number, more: Record<string, unknown> = {}) => ({
  [`${PI}Status`]: 'I', [`${PI}DOB`]: '1985-06-01', [`${PI}PAN`]: 'ABCPE1234F', [`${FS}ResidentialStatus`]: 'RES', ...OLD, [GTI]: gti, ...more,
});
const donee = (pan: string, cash: number, other: number, more: Record<string, unknown> = {}) => ({
  DoneeWithPanName: 'Trust', DoneePAN: pan, DonationAmtCash: cash, DonationAmtOtherMode: other, ...more,
});

// The donation schedules' own totals are computed; the other feeders and the heads are stood in.
const OWN = (id: string) => /^Schedule80(G|GGA|GGC|RA)\./.test(id);
const wholeVIA = (inputs: Record<string, unknown>) => wholeWithVIA(inputs, OWN);
const typedVIA = (inputs: Record<string, unknown>) => typedWithVIA(inputs, OWN);

/** Two passes of a whole return each. */
const FIGURES_MS = 180_000;

/** The figures of a whole pass; typing the inputs one by one gives the same. */
function computed(inputs: Record<string, unknown>, ids: string[]): Record<string, number> {
  const whole = wholeVIA(inputs);
  const got = Object.fromEntries(ids.map((id) => [id, num(whole, id)]));
  expect(Object.fromEntries(ids.map((id) => [id, num(typedVIA(inputs), id)]))).toEqual(got);
  return got;
}

describe('ITR-3 Schedule 80G', () => {
  it.each<[string, Record<string, unknown>, Record<string, number>]>([
    ['2,001 in cash counts nothing', person(500000, { [ROWS.A]: [donee('AAATR1234Q', 2001, 0)] }),
      { [`${ROWS.A}.0.DonationAmt`]: 2001, [`${ROWS.A}.0.EligibleDonationAmt`]: 0, [G('TotalDonationsUs80GCash')]: 2001, [G('TotalEligibleDonationsUs80G')]: 0 }],
    ['GTI 5,00,000 and S 1,50,000: C takes the limit of 35,000, D nothing', person(500000, {
      'Schedule80C.TotalAmt': 150000, [ROWS.C]: [donee('AAATR1234Q', 0, 40000)], [ROWS.D]: [donee('AAATS1234Q', 0, 20000)],
    }), {
      [`${ROWS.C}.0.EligibleDonationAmt`]: 35000, [G('Don100PercentApprReqd.TotEligibleDon100PercentApprReqd')]: 35000,
      [`${ROWS.D}.0.EligibleDonationAmt`]: 0, [G('Don50PercentApprReqd.TotEligibleDon50PercentApprReqd')]: 0,
      [G('TotalEligibleDonationsUs80G')]: 35000, [ALLOWED('Section80G')]: 35000,
    }],
    ['D alone: half of 20,000 within half the limit', person(500000, { 'Schedule80C.TotalAmt': 150000, [ROWS.D]: [donee('AAATS1234Q', 0, 20000)] }),
      { [`${ROWS.D}.0.EligibleDonationAmt`]: 10000, [G('Don50PercentApprReqd.TotEligibleDon50PercentApprReqd')]: 10000, [ALLOWED('Section80G')]: 10000 }],
    ['a limit at or below 0: C and D nothing', person(150000, {
      'Schedule80C.TotalAmt': 150000, [ROWS.C]: [donee('AAATR1234Q', 0, 40000)], [ROWS.D]: [donee('AAATS1234Q', 0, 20000)],
    }), {
      [`${ROWS.C}.0.EligibleDonationAmt`]: 0, [G('Don100PercentApprReqd.TotEligibleDon100PercentApprReqd')]: 0,
      [`${ROWS.D}.0.EligibleDonationAmt`]: 0, [G('TotalEligibleDonationsUs80G')]: 0,
    }],
    ['B 3,001: 1,500', person(500000, { [ROWS.B]: [donee('AAATR1234Q', 0, 3001)] }),
      { [`${ROWS.B}.0.EligibleDonationAmt`]: 1500, [G('Don50PercentNoApprReqd.TotEligibleDon50Percent')]: 1500, [G('TotalEligibleDonationsUs80G')]: 1500 }],
    ['A and B capped by GTI less the special-rate income', person(500000, { [SPL]: 450000, [ROWS.A]: [donee('AAATR1234Q', 0, 80000)] }),
      { [`${ROWS.A}.0.EligibleDonationAmt`]: 50000, [G('TotalEligibleDonationsUs80G')]: 50000 }],
  ])('%s', (_name, inputs, want) => {
    expect(computed(inputs, Object.keys(want))).toEqual(want);
  }, FIGURES_MS);

  it('has no place in the new regime: closed, and VI-A allows nothing for it', () => {
    const e = wholeVIA(person(500000, { [`${FS}OptOldRegimeCurrAY`]: 'N', [ROWS.A]: [donee('AAATR1234Q', 0, 10000)] }));
    expect(ruleOf(e, 'Schedule80G').isAvailable(elem('Schedule80G'))).toBe(false);
    expect(num(e, ALLOWED('Section80G'))).toBe(0);
  });

  it('locks cash and other mode against each other, and the bank details follow other mode', () => {
    const e = wholeVIA(person(500000, { [ROWS.A]: [donee('AAATR1234Q', 500, 0, { TransactionRefNum: 'R1', IFSCCode: 'SBIN0001234' })] }));
    const cell = (c: string) => `${ROWS.A}.0.${c}`;
    expect(ruleOf(e, cell('DonationAmtOtherMode')).isEditable(elem(cell('DonationAmtOtherMode')))).toBe(false);
    expect(ruleOf(e, cell('DonationAmtCash')).isEditable(elem(cell('DonationAmtCash')))).toBe(true);
    expect([e.record.getJsonDataByKey(cell('TransactionRefNum')) ?? '', e.record.getJsonDataByKey(cell('IFSCCode')) ?? '']).toEqual(['', '']);
  });
});

const change = (e: FormEngine, id: string, value: unknown) => messageText(ruleOf(e, id).changeValidation(elem(id, value))[0]);
const save = (e: FormEngine, id: string) => messageText(ruleOf(e, id).saveValidation(elem(id, e.record.getJsonDataByKey(id) ?? '')));

describe('ITR-3 Schedule 80G refuses', () => {
  it.each<[string, Record<string, unknown>, string, unknown, 'change' | 'save', string]>([
    ['cash above 2,000', person(1000), `${ROWS.A}.0.DonationAmtCash`, 2001, 'change', T.cashLimit],
    ['neither cash nor other mode', person(1000, { [ROWS.B]: [donee('AAATR1234Q', 0, 0)] }), `${ROWS.B}.0.DonationAmtCash`, 0, 'change', T.cashMissing('B')],
    ['cash twice against one PAN in a table', person(1000, { [ROWS.C]: [donee('AAATR1234Q', 500, 0), donee('AAATR1234Q', 0, 0)] }), `${ROWS.C}.1.DonationAmtCash`, 300, 'change', T.cashTwice],
    ['the taxpayer\'s PAN as donee', person(1000), `${ROWS.A}.0.DoneePAN`, 'ABCPE1234F', 'change', T.doneeIsTaxpayer],
    ['one PAN in A and B', person(1000, { [ROWS.A]: [donee('AAATR1234Q', 0, 100)] }), `${ROWS.B}.0.DoneePAN`, 'AAATR1234Q', 'change', T.otherBlock],
    ['"AAAAR1077P" in A and B', person(1000, { [ROWS.A]: [donee('AAAAR1077P', 0, 100)] }), `${ROWS.B}.0.DoneePAN`, 'AAAAR1077P', 'change', ''],
    ['one PAN given cash twice in table A', person(1000, { [ROWS.A]: [donee('AAATR1234Q', 100, 0), donee('', 200, 0)] }), `${ROWS.A}.1.DoneePAN`, 'AAATR1234Q', 'change', T.cashOnce],
    ['D with the same PAN and ARN', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' })] }),
      `${ROWS.D}.1.DoneePAN`, undefined, 'save', T.sameDonee],
    ['D with the same PAN, one ARN empty', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('', 0, 100)] }),
      `${ROWS.D}.1.DoneePAN`, 'AAATR1234Q', 'change', T.sameDonee],
    ['D with the same PAN and another ARN', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('', 0, 100, { ArnNbr: 'A2' })] }),
      `${ROWS.D}.1.DoneePAN`, 'AAATR1234Q', 'change', ''],
    ['a PAN of D also in C', person(1000, { [ROWS.C]: [donee('AAATR1234Q', 0, 100)] }), `${ROWS.D}.0.DoneePAN`, 'AAATR1234Q', 'change', T.otherBlock],
  ])('%s', (_name, inputs, id, value, when, text) => {
    const e = wholeVIA(inputs);
    if (when === 'save') expect(save(e, id)).toBe(text);
    else expect(change(e, id, value)).toBe(text);
  });

  it('an IFSC of no known bank', () => {
    const lookups = LookupTables.fromData({ pinToState: { byState: { '11': [380001] }, multi: [] } as never, countries: {}, trDTAA: [], ifsc: { SBIN: 'State Bank of India' } });
    const e = standIns(registerITR3('2026-07-15', lookups), OWN);
    for (const [id, v] of Object.entries(person(1000))) e.record.setJsonDataByKey(id, v);
    e.triggerAllFormulae();
    expect(change(e, `${ROWS.A}.0.IFSCCode`, 'SBIN0001234')).toBe('');
    expect(change(e, `${ROWS.A}.0.IFSCCode`, 'ZZZZ0001234')).toBe(T.ifscUnknown);
    expect(change(e, `${GGC}.0.IFSCCode`, 'ZZZZ0001234')).toBe(T.ggcIfscUnknown);
    e.change(`${ROWS.A}.0.AddressDetail.PinCode`, 380001);
    expect(e.record.getJsonDataByKey(`${ROWS.A}.0.AddressDetail.StateCode`)).toBe('11');
  });
});

// A partner whose only business income is a firm's share.
const PARTNER = { 'PartA_GEN2.NatOfBus.NatureOfBusiness': [{ Code: '00001' }] };

describe('ITR-3 Schedules 80GGA, 80GGC and RA', () => {
  it.each<[string, Record<string, unknown>, Record<string, number>]>([
    ['80GGA: 2,000 in cash with 5,000 on GTI less special income 1,00,000', person(100000, { ...PARTNER, [GGA]: [{ DoneePAN: 'AAATR1234Q', DonationAmtCash: 2000, DonationAmtOtherMode: 5000 }] }),
      { [`${GGA}.0.EligibleDonationAmt`]: 7000, 'Schedule80GGA.TotalEligibleDonationAmt80GGA': 7000, 'Schedule80GGA.TotalDonationsUs80GGA': 7000, [ALLOWED('Section80GGA')]: 7000 }],
    ['80GGC: 5,000 in cash counts nothing', person(500000, { [GGC]: [{ DonationDate: '2025-06-01', DonationAmtCash: 5000 }] }),
      { [`${GGC}.0.EligibleDonationAmt`]: 0, 'Schedule80GGC.TotalDonationsUs80GGC': 5000, [CLAIMED('Section80GGC')]: 5000, [ALLOWED('Section80GGC')]: 0 }],
    ['80GGC: 20,000 on GTI less special income 15,000', person(40000, { [SPL]: 25000, [GGC]: [{ DonationDate: '2025-06-01', DonationAmtOtherMode: 20000 }] }),
      { [`${GGC}.0.EligibleDonationAmt`]: 15000, 'Schedule80GGC.TotalEligibleDonationAmt80GGC': 15000, [ALLOWED('Section80GGC')]: 15000 }],
    ['RA: the eligible amounts as typed, plain sums', person(500000, { 'Schedule80RA.DonationDtlsRsrchAssctn': [
      { DoneePAN: 'AAATR1234Q', DonationAmtCash: 1000, DonationAmtOtherMode: 9000, EligibleDonationAmt: 4000 }, { DoneePAN: 'AAATS1234Q', DonationAmtOtherMode: 500, EligibleDonationAmt: 700 },
    ] }), { 'Schedule80RA.TotalDonationsUs80RA': 10500, 'Schedule80RA.TotalEligibleDonationAmt80RA': 4700, 'Schedule80RA.DonationDtlsRsrchAssctn.0.DonationAmt': 10000 }],
  ])('%s', (_name, inputs, want) => {
    expect(computed(inputs, Object.keys(want))).toEqual(want);
  }, FIGURES_MS);

  it.each<[string, Record<string, unknown>, boolean]>([
    ['80GGA open to a partner with no business profit', person(1000, PARTNER), true],
    ['80GGA closed with a business profit', person(1000, { ...PARTNER, 'ITR3ScheduleBP.BusinessIncOthThanSpec.ProfBfrTaxPL': 5000 }), false],
    ['80GGA closed without the firm-share nature', person(1000, { 'PartA_GEN2.NatOfBus.NatureOfBusiness': [{ Code: '01001' }] }), false],
    ['80GGA closed in the new regime', person(1000, { ...PARTNER, [`${FS}OptOldRegimeCurrAY`]: 'N' }), false],
  ])('%s', (_name, inputs, open) => {
    expect(ruleOf(wholeVIA(inputs), 'Schedule80GGA').isAvailable(elem('Schedule80GGA'))).toBe(open);
  });

  it.each<[string, string, unknown, string]>([
    ['80GGA cash above 2,000', `${GGA}.0.DonationAmtCash`, 2001, 'common.errors.basic.2.number'],
    ['an 80GGC contribution of 2026-04-01', `${GGC}.0.DonationDate`, '2026-04-01', T.ggcOutsideYear],
    ['an 80GGC contribution after today', `${GGC}.0.DonationDate`, '2026-07-16', T.ggcAfterToday],
    ['an 80GGC contribution in the year', `${GGC}.0.DonationDate`, '2026-03-31', ''],
    ['a party PAN of the taxpayer', `${GGC}.0.PoliticalPartyPAN`, 'ABCPE1234F', T.partyIsTaxpayer],
    ['an RA donee PAN of the taxpayer', 'Schedule80RA.DonationDtlsRsrchAssctn.0.DoneePAN', 'ABCPE1234F', T.doneeIsTaxpayer],
  ])('%s', (_name, id, value, text) => {
    expect(change(wholeVIA(person(1000, PARTNER)), id, value)).toBe(text);
  });

  it('80GGC: cash locks other mode and the bank details; an IFSC first locks cash', () => {
    const e = wholeVIA(person(1000, { [GGC]: [{ DonationDate: '2025-06-01', DonationAmtCash: 1000 }, { IFSCCode: 'SBIN0001234' }] }));
    const editable = (id: string) => ruleOf(e, id).isEditable(elem(id));
    expect([editable(`${GGC}.0.DonationAmtOtherMode`), editable(`${GGC}.0.IFSCCode`), editable(`${GGC}.0.TransactionRefNum`)]).toEqual([false, false, false]);
    expect(editable(`${GGC}.1.DonationAmtCash`)).toBe(false);
    expect(ruleOf(e, `${GGC}.0.PoliticalPartyName`).isMandatory(elem(`${GGC}.0.PoliticalPartyName`))).toBe(true);
  });

  it('RA and 80GGA refuse a row without an amount on save', () => {
    const e = wholeVIA(person(1000, { ...PARTNER, [GGA]: [{ DoneePAN: 'AAATR1234Q' }], 'Schedule80RA.DonationDtlsRsrchAssctn': [{ DoneePAN: 'AAATR1234Q' }] }));
    expect(save(e, `${GGA}.0.DonationAmtCash`)).toBe(T.ggaNoAmount);
    expect(save(e, 'Schedule80RA.DonationDtlsRsrchAssctn.0.DonationAmtOtherMode')).toBe(T.raNoAmount);
  });
});
