import { FIELD_NOTES } from '../../definition/field-notes';
import { computed } from '../schedule-via/testing';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { productLookups } from '../lookups-testing';
import { DONATION_TEXTS as T } from '../../definition/messages-donations';

const G = (k: string) => `Schedule80G.${k}`;
const A = (k: string) => `ScheduleVIA.DeductUndChapVIA.${k}`;
const ROWS = { A: G('Don100Percent.DoneeWithPan'), B: G('Don50PercentNoApprReqd.DoneeWithPan'), C: G('Don100PercentApprReqd.DoneeWithPan'), D: G('Don50PercentApprReqd.DoneeWithPan') };
const GGC = 'Schedule80GGC.Schedule80GGCDetails';
const person = (gti: number, more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I',
  'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
  'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  'PartA_GEN1.PersonalInfo.PAN': 'ABCPE1234F',
  'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y',
  'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': gti,
  ...more,
});
const donee = (pan: string, cash: number, other: number, more: Record<string, unknown> = {}) => ({
  DoneeWithPanName: 'Trust', DoneePAN: pan, DonationAmtCash: cash, DonationAmtOtherMode: other, ...more,
});


describe('the donation schedules compute', () => {
  it.each<[string, Inputs, Record<string, number>]>([
    ['table B: 3000 cash and 1000 other mode count 1000, eligible 500', person(1000000, { [ROWS.B]: [donee('AAATR1234Q', 3000, 1000)] }),
      { [`${ROWS.B}.0.DonationAmt`]: 4000, [`${ROWS.B}.0.EligibleDonationAmt`]: 500, [G('Don50PercentNoApprReqd.TotEligibleDon50Percent')]: 500, [G('TotalDonationsUs80G')]: 4000 }],
    ['table C within the qualifying limit; D then gets nothing', person(1000000, {
      'Schedule80C.Schedule80CDtls': [{ Amount: 150000, IdentificationNo: 'P' }], [ROWS.C]: [donee('AAATR1234Q', 0, 100000)], [ROWS.D]: [donee('AAATS1234Q', 0, 100000)],
    }), { [G('Don100PercentApprReqd.TotEligibleDon100PercentApprReqd')]: 85000, [G('Don50PercentApprReqd.TotEligibleDon50PercentApprReqd')]: 0,
      [G('TotalEligibleDonationsUs80G')]: 85000, [A('Section80G')]: 85000 }],
    ['table D alone: half of what the limit leaves', person(1000000, {
      'Schedule80C.Schedule80CDtls': [{ Amount: 150000, IdentificationNo: 'P' }], [ROWS.D]: [donee('AAATS1234Q', 0, 100000)],
    }), { [`${ROWS.D}.0.EligibleDonationAmt`]: 50000, [G('Don50PercentApprReqd.TotEligibleDon50PercentApprReqd')]: 42500 }],
    ['table A without a limit', person(300000, { [ROWS.A]: [donee('AAATR1234Q', 2000, 500000)] }),
      { [`${ROWS.A}.0.EligibleDonationAmt`]: 300000, [G('TotalEligibleDonationsUs80G')]: 300000, [A('Section80G')]: 300000 }],
    ['80GGA: cash above 2000 counts nothing', person(500000, { 'Schedule80GGA.DonationDtlsSciRsrchRuralDev': [{ DoneePAN: 'AAATR1234Q', DonationAmtCash: 5000, DonationAmtOtherMode: 7000 }] }),
      { 'Schedule80GGA.TotalDonationsUs80GGA': 12000, 'Schedule80GGA.TotalEligibleDonationAmt80GGA': 7000, [A('Section80GGA')]: 7000 }],
    ['80GGC: 5000 in cash is not allowed', person(500000, { [GGC]: [{ DonationDate: '2025-06-01', DonationAmtCash: 5000 }] }),
      { [`${GGC}.0.EligibleDonationAmt`]: 0, 'Schedule80GGC.TotalDonationsUs80GGC': 5000, [A('Section80GGC')]: 0 }],
    ['80GGC: other mode capped by GTI', person(5000, { [GGC]: [{ DonationDate: '2025-06-01', DonationAmtOtherMode: 10000 }, { DonationDate: '2025-07-01', DonationAmtOtherMode: 10000 }] }),
      { 'Schedule80GGC.TotalEligibleDonationAmt80GGC': 5000, [A('Section80GGC')]: 5000 }],
  ])('%s', (_name, inputs, want) => {
    expect(computed(inputs, Object.keys(want))).toEqual(want);
  });

  it('a row paid in cash empties and locks the bank details of 80GGC', () => {
    const e = wholePassITR2(person(500000, { [GGC]: [{ DonationDate: '2025-06-01', TransactionRefNum: 'R1', IFSCCode: 'SBIN0001234' }] }));
    e.change(`${GGC}.0.DonationAmtCash`, 1000);
    expect([e.record.getJsonDataByKey(`${GGC}.0.TransactionRefNum`), e.record.getJsonDataByKey(`${GGC}.0.IFSCCode`)].map((v) => v ?? '')).toEqual(['', '']);
    const other = `${GGC}.0.DonationAmtOtherMode`;
    expect(ruleOf(e, other).isEditable(elem(other))).toBe(false);
  });

  it('holds 11 rows of 80GGC at most', () => {
    expect(wholePassITR2({}).fields.get(GGC)?.Max).toBe(11);
  });
});

describe('the donation schedules refuse', () => {
  it.each<[string, Inputs, string, unknown, 'change' | 'save', string]>([
    ['a donee PAN of the taxpayer', person(1000), `${ROWS.A}.0.DoneePAN`, 'ABCPE1234F', 'change', T.doneeIsTaxpayer],
    ['the same PAN in tables A and B', person(1000, { [ROWS.A]: [donee('AAATR1234Q', 0, 100)] }), `${ROWS.B}.0.DoneePAN`, 'AAATR1234Q', 'change', T.otherType],
    ['"AAAAR1077P" in tables A and B', person(1000, { [ROWS.A]: [donee('AAAAR1077P', 0, 100)] }), `${ROWS.B}.0.DoneePAN`, 'AAAAR1077P', 'change', ''],
    ['the same donee and ARN twice in table D (change)', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('', 0, 100, { ArnNbr: 'A1' })] }),
      `${ROWS.D}.1.DoneePAN`, 'AAATR1234Q', 'change', T.sameDonee],
    ['the same donee and ARN twice in table D (save)', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' })] }),
      `${ROWS.D}.1.DoneePAN`, undefined, 'save', T.sameDoneeSave],
    ['"AAAAR1077P" twice in table D', person(1000, { [ROWS.D]: [donee('AAAAR1077P', 0, 100, { ArnNbr: 'A1' }), donee('AAAAR1077P', 0, 100, { ArnNbr: 'A1' })] }),
      `${ROWS.D}.1.DoneePAN`, undefined, 'save', ''],
    ['a different ARN in table D', person(1000, { [ROWS.D]: [donee('AAATR1234Q', 0, 100, { ArnNbr: 'A1' }), donee('', 0, 100, { ArnNbr: 'A2' })] }),
      `${ROWS.D}.1.DoneePAN`, 'AAATR1234Q', 'change', ''],
    ['a malformed PAN in table B', person(1000), `${ROWS.B}.0.DoneePAN`, 'AAAT1234Q', 'change', T.panInvalid('B')],
    ['cash above 2000', person(1000), `${ROWS.A}.0.DonationAmtCash`, 2001, 'change', T.cashLimit],
    ['cash twice against one PAN in a table', person(1000, { [ROWS.C]: [donee('AAATR1234Q', 500, 0), donee('AAATR1234Q', 0, 0)] }), `${ROWS.C}.1.DonationAmtCash`, 300, 'change', T.cashTwice],
    ['no amount in table C', person(1000, { [ROWS.C]: [donee('AAATR1234Q', 0, 0)] }), `${ROWS.C}.0.DonationAmtCash`, undefined, 'save', T.noAmount('C')],
    ['no amount in table A', person(1000, { [ROWS.A]: [donee('AAATR1234Q', 0, 0)] }), `${ROWS.A}.0.DonationAmtOtherMode`, undefined, 'save', T.noAmount('A')],
    ['the same 80GGA donee twice', person(1000, { 'Schedule80GGA.DonationDtlsSciRsrchRuralDev': [{ DoneePAN: 'AAATR1234Q' }, {}] }),
      'Schedule80GGA.DonationDtlsSciRsrchRuralDev.1.DoneePAN', 'AAATR1234Q', 'change', T.ggaTwice],
    ['no 80GGA amount', person(1000, { 'Schedule80GGA.DonationDtlsSciRsrchRuralDev': [{ DoneePAN: 'AAATR1234Q' }] }),
      'Schedule80GGA.DonationDtlsSciRsrchRuralDev.0.DonationAmtCash', undefined, 'save', T.ggaNoAmount],
    ['an 80GGC date of 2026-04-01 before today', person(1000), `${GGC}.0.DonationDate`, '2026-04-01', 'change', T.ggcOutsideYear],
    ['an 80GGC date of 2025-03-31', person(1000), `${GGC}.0.DonationDate`, '2025-03-31', 'change', T.ggcOutsideYear],
    ['an 80GGC date after today', person(1000), `${GGC}.0.DonationDate`, '2026-07-16', 'change', T.ggcAfterToday],
    ['an 80GGC date in the year', person(1000), `${GGC}.0.DonationDate`, '2026-03-31', 'change', ''],
    ['a party PAN of the taxpayer', person(1000), `${GGC}.0.PoliticalPartyPAN`, 'ABCPE1234F', 'change', T.partyIsTaxpayer],
    ['no 80GGC amount (cash)', person(1000, { [GGC]: [{ DonationDate: '2025-06-01' }] }), `${GGC}.0.DonationAmtCash`, undefined, 'save', T.ggcNoAmountCash],
    ['no 80GGC amount (other mode)', person(1000, { [GGC]: [{ DonationDate: '2025-06-01' }] }), `${GGC}.0.DonationAmtOtherMode`, undefined, 'save', T.ggcNoAmountOther],
  ])('%s', (_name, inputs, id, value, when, error) => {
    const e = wholePassITR2(inputs);
    expect(when === 'save' ? onSave(e, id, value) : onChange(e, id, value)[0]).toBe(error);
  });
});

describe('the donees\' addresses and banks', () => {
  it('take the state of the PIN', () => {
    const e = registerITR2('2026-07-15', productLookups());
    e.triggerAllFormulae();
    e.change(`${ROWS.A}.0.AddressDetail.PinCode`, 380001);
    expect(e.record.getJsonDataByKey(`${ROWS.A}.0.AddressDetail.StateCode`)).toBe('11');
  });
  it('refuse an IFSC of no known bank', () => {
    const lookups = LookupTables.fromData({ pinToState: { byState: {}, multi: [] } as never, countries: {}, trDTAA: [], ifsc: { SBIN: 'State Bank of India' } });
    const e = registerITR2('2026-07-15', lookups);
    e.triggerAllFormulae();
    expect(onChange(e, `${ROWS.A}.0.IFSCCode`, 'SBIN0001234')[0]).toBe('');
    expect(onChange(e, `${ROWS.A}.0.IFSCCode`, 'ZZZZ0001234')[0]).toBe(T.ifscUnknown);
    expect(onChange(e, `${GGC}.0.IFSCCode`, 'ZZZZ0001234')[0]).toBe(T.ggcIfsc);
  });
});

describe('the notes under the donation PANs', () => {
  it.each([
    ['Schedule80G.Don100Percent.DoneeWithPan.DoneePAN', 'Enter the PAN of the person to whom the donation is made.'],
    ['Schedule80G.Don50PercentApprReqd.DoneeWithPan.DoneePAN', 'Enter the PAN of the person to whom the donation is made.'],
    ['Schedule80GGC.Schedule80GGCDetails.PoliticalPartyPAN', 'Enter the PAN of the political party to whom the donation is made'],
  ])('%s: %s', (id, note) => {
    expect(FIELD_NOTES[id.toLowerCase().replace(/\./g, '_')]).toBe(note);
  });
});
