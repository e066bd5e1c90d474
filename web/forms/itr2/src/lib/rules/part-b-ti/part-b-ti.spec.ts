import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { typedPassITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const TI = (f: string) => `PartB_TI.${f}`;
const base = (interest: number, more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I',
  'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
  'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  [`${IOT}.IntrstFrmSavingBank`]: interest,
  ...more,
});
const agri = (net: number): Inputs => ({ 'ScheduleEI.GrossAgriRecpt': net });
const oldRegime: Inputs = { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y' };
/** Listed equity sold after the cut-off with a gain of `gain` (section 112A), and its row of Schedule SI. */
const gains112A = (gain: number): Inputs => ({
  'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: gain + 15100, AcquisitionCost: 15000, ExpExclCnctTransfer: 100, NumSharesUnits: 1 }],
  'ScheduleSI.SplCodeRateTax': [{ SecCode: '2A' }],
});

const LINES = ['TotalTI', 'GrossTotalIncome', 'TotalIncome', 'NetAgricultureIncomeOrOtherIncomeForRate', 'AggregateIncome'];
const CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['total income 1234565 shown as 1234570', base(1234565), { TotalTI: 1234565, TotalIncome: 1234570, AggregateIncome: 1234570 }],
  ['total income 1234564 shown as 1234560', base(1234564), { TotalIncome: 1234560 }],
  ['nothing', base(0), { TotalIncome: 0, AggregateIncome: 0 }],
  ['new regime at the threshold', base(400000, agri(100000)), { TotalIncome: 400000, NetAgricultureIncomeOrOtherIncomeForRate: 100000, AggregateIncome: 0 }],
  ['old regime at the threshold', base(250000, { ...oldRegime, ...agri(100000) }), { AggregateIncome: 0 }],
  ['agricultural income of 5000 not counted', base(500000, agri(5000)), { NetAgricultureIncomeOrOtherIncomeForRate: 0, AggregateIncome: 500000 }],
  ['agricultural income of 5001 counted whole', base(500000, agri(5001)), { NetAgricultureIncomeOrOtherIncomeForRate: 5001, AggregateIncome: 505001 }],
  ['senior in the old regime', base(300000, { ...oldRegime, ...agri(10000), 'PartA_GEN1.PersonalInfo.DOB': '1960-01-01' }), { AggregateIncome: 0 }],
  ['non-resident senior in the old regime', base(300000, { ...oldRegime, ...agri(10000), 'PartA_GEN1.PersonalInfo.DOB': '1960-01-01',
    'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }), { AggregateIncome: 310000 }],
];

const lines = (e: FormEngine) => Object.fromEntries(LINES.map((f) => [f, Number(e.record.getJsonDataByKey(TI(f)) ?? 0)]));

describe('Part B-TI', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    const whole = wholePassITR2(inputs);
    const got = lines(whole);
    expect(Object.fromEntries(Object.keys(want).map((k) => [k, got[k]]))).toEqual(want);
    expect(lines(typedPassITR2(inputs))).toEqual(got);
    const before = JSON.stringify(whole.record.getJsonDataByKey('PartB_TI'));
    whole.triggerAllFormulae();
    expect(JSON.stringify(whole.record.getJsonDataByKey('PartB_TI'))).toBe(before);
  });

  it('states both terms of the capital gains on export, the one without gains as 0', () => {
    const engine = wholePassITR2(base(0, gains112A(200000)));
    engine.exportReturn();
    const cg = engine.record.getJsonDataByKey('PartB_TI.CapGain') as Record<string, Record<string, number>>;
    expect(cg['LongTerm']['TotalLongTerm']).toBeGreaterThan(0);
    expect(cg['ShortTerm']).toMatchObject({ TotalShortTerm: 0 });
  });

  it('leaves the capital gains out of an export without any', () => {
    const engine = wholePassITR2(base(1000));
    engine.exportReturn();
    expect(engine.record.getRawDataByKey('PartB_TI.CapGain')).toBeNull();
  });

  it('keeps every line computed', () => {
    const engine = wholePassITR2(base(1000));
    for (const f of LINES) expect(ruleOf(engine, TI(f)).isEditable({ id: TI(f), name: TI(f), value: '' })).toBe(false);
  });
});

const CTL = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;
const TAX = {
  normal: CTL('TaxPayableOnTI.TaxAtNormalRatesOnAggrInc'),
  agri: CTL('TaxPayableOnTI.RebateOnAgriInc'),
  special: CTL('TaxPayableOnTI.TaxAtSpecialRates'),
  rebate: CTL('Rebate87A'),
  after: CTL('TaxPayableOnRebate'),
  gross: CTL('GrossTaxLiability'),
};
const taxLines = (e: FormEngine) => Object.fromEntries(Object.entries(TAX).map(([k, id]) => [k, Number(e.record.getJsonDataByKey(id) ?? 0)]));

describe('Part B-TTI tax lines', () => {
  it.each<[string, Inputs, Partial<Record<keyof typeof TAX, number>>]>([
    ['new regime at 1200000 pays nothing', base(1200000), { normal: 60000, rebate: 60000, gross: 0 }],
    ['new regime at 1210000 keeps the income above the limit', base(1210000), { normal: 61500, rebate: 51500, after: 10000, gross: 10400 }],
    ['new regime at 1300000 gets no rebate', base(1300000), { normal: 75000, rebate: 0, gross: 78000 }],
    ['non-resident gets no rebate', base(1200000, { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }), { rebate: 0, gross: 62400 }],
    ['HUF gets no rebate', base(500000, { ...oldRegime, 'PartA_GEN1.PersonalInfo.Status': 'H' }), { normal: 12500, rebate: 0 }],
    ['old regime at 500000', base(500000, oldRegime), { normal: 12500, rebate: 12500, gross: 0 }],
    ['agricultural income raises the rate and is given back', base(600000, agri(100000)), { normal: 15000, agri: 5000, rebate: 10000, gross: 0 }],
    // The limit is tested on total income (1250000): relief 55000 - 50000, so line 4 is 50000.
    ['new regime at 1150000 with 100000 of 112A gains', base(1150000, gains112A(100000)), { normal: 55000, rebate: 5000, after: 50000, gross: 52000 }],
    // 2d 11875 less the 112A tax 9375.
    ['old regime at 500000 with taxed 112A gains', base(300000, { ...oldRegime, ...gains112A(200000) }), { normal: 2500, special: 9375, rebate: 2500, after: 9375 }],
  ])('%s', (_name, inputs, want) => {
    const whole = wholePassITR2(inputs);
    const got = taxLines(whole);
    expect(Object.fromEntries(Object.keys(want).map((k) => [k, got[k]]))).toEqual(want);
    expect(taxLines(typedPassITR2(inputs))).toEqual(got);
  });
});
