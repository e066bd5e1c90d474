import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { SCHEDULE_SI_MESSAGES } from '../../definition/messages-si';
import { typedPassITR2, onChange, onSave, ruleOf, elem, wholePassITR2, partBTTIComputed, type Inputs } from '../engine-testing';

const FS = 'PartA_GEN1.FilingStatus';
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const SI = 'ScheduleSI.SplCodeRateTax';
const V = SCHEDULE_SI_MESSAGES[`${SI}.SplRateInc`].v!;

const person = (residence: string, normal: number): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01', [`${FS}.ResidentialStatus`]: residence,
  [`${IOT}.IntrstFrmSavingBank`]: normal,
});
const rows = (...codes: string[]) => ({ [SI]: codes.map((SecCode) => ({ SecCode })) });
/** Listed equity sold after the cut-off with a gain of `gain` (section 112A). */
const equity112A = (gain: number) => ({
  'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: gain + 15100, AcquisitionCost: 15000, ExpExclCnctTransfer: 100, NumSharesUnits: 1 }],
});
const equity111A = (gain: number) => ({
  [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: gain + 100000, DeductSec48: { AquisitCost: 100000 } } }],
});

// A live pass types every input one by one: slower than a whole pass on a busy machine.
const LIVE_PASS_TIMEOUT = 180_000;
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const rowOf = (e: FormEngine, code: string) => {
  const list = (get(e, SI) ?? []) as Array<Record<string, unknown>>;
  const i = list.findIndex((x) => x['SecCode'] === code);
  const n = (c: string) => Number(get(e, `${SI}.${i}.${c}`) ?? 0);
  return { rate: n('SplRatePercent'), income: n('SplRateInc'), te9: n('ScheduleSI_TE9'), tax: n('SplRateIncTax') };
};


type Want = Record<string, Partial<ReturnType<typeof rowOf>>>;
const CASES: Array<[string, Inputs, Want, Record<string, number>?]> = [
  ['a resident absorbs the unused exemption in the 112A gains', { ...person('RES', 100000), ...equity112A(500000), ...rows('2A') },
    { '2A': { rate: 12.5, income: 500000, te9: 200000, tax: 9375 } }, { 'PartB_TI.IncChargeableTaxSplRates': 200000, 'PartB_TI.AggregateIncome': 0 }],
  ['a non-resident keeps the whole gain taxable', { ...person('NRI', 100000), ...equity112A(500000), ...rows('2A') },
    { '2A': { income: 500000, te9: 500000, tax: 46875 } }],
  ['direct 112A gains use the exemption before pass-through ones',
    { ...person('RES', 500000), ...equity112A(100000), [`${LT}.PassThrIncNatureLTCGUs112A12_5Per`]: 100000, ...rows('2A', 'PTI_LTCG12_5P112A') },
    { '2A': { te9: 100000, tax: 0 }, PTI_LTCG12_5P112A: { income: 100000, te9: 100000, tax: 9375 } }],
  ['a 20 % pool below the 111A item goes to it alone',
    { ...person('RES', 500000), ...equity111A(50000), [`${ST}.PassThrIncNatureSTCG20Per`]: 10000, [`${ST}.PassThrIncNatureSTCG30Per`]: -30000,
      ...rows('1A', 'PTI_STCG20P', 'PTI_STCG30P', '5ADii') },
    { '1A': { income: 30000, tax: 6000 }, PTI_STCG20P: { income: 0, tax: 0 }, PTI_STCG30P: { income: 0 } }],
  ['unexplained income at 60 %, the provident fund with its own tax, a typed treaty tax, an unknown code',
    { ...person('RES', 500000), [`${IOT}.CashCreditsUs68`]: 10000,
      [`${IOT}.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls`]: [{ AssessmentYear: '2024', IncomeBenefit: 50000, TaxBenefit: 1234 }],
      [SI]: [{ SecCode: '5BBE' }, { SecCode: '1' }, { SecCode: 'DTAAOS', SplRateIncTax: 4500 }, { SecCode: 'XYZ' }] },
    { '5BBE': { rate: 60, income: 10000, tax: 6000 }, DTAAOS: { tax: 4500 }, XYZ: { rate: 0, tax: 0 } },
    { 'PartB_TTI.ComputationOfTaxLiability.Surcharge25ofSI': 1500, 'PartB_TTI.ComputationOfTaxLiability.TotalSurcharge': 1500 }],
];

describe('Schedule SI', () => {
  it.each(CASES)('%s', (_name, inputs, want, lines = {}) => {
    const whole = wholePassITR2(inputs);
    for (const [code, w] of Object.entries(want)) expect(rowOf(whole, code), code).toMatchObject(w);
    for (const [id, v] of Object.entries(lines)) expect(Number(get(whole, id)), id).toBe(v);
    const live = typedPassITR2(inputs);
    expect(get(live, 'ScheduleSI')).toEqual(get(whole, 'ScheduleSI'));
    expect(partBTTIComputed(live)).toEqual(partBTTIComputed(whole));
    const before = JSON.stringify(get(whole, 'ScheduleSI'));
    whole.triggerAllFormulae();
    expect(JSON.stringify(get(whole, 'ScheduleSI'))).toBe(before);
  }, LIVE_PASS_TIMEOUT);

  it('totals the rows into Part B-TI and the tax at special rates', () => {
    const e = wholePassITR2({ ...person('RES', 500000), ...equity112A(200000), [`${LT}.PassThrIncNatureLTCG12_5Per`]: 40000, ...rows('2A', 'PTI_LTCG12_5P') });
    expect([get(e, 'ScheduleSI.TotSplRateInc'), get(e, 'ScheduleSI.TotSplRateIncTax'), get(e, 'PartB_TI.IncChargeTaxSplRate111A112'),
      get(e, 'PartB_TTI.ComputationOfTaxLiability.TaxPayableOnTI.TaxAtSpecialRates')]).toEqual([240000, 9375 + 5000, 240000, 14375]);
  });

  it('lets the user type only the treaty taxes and, in edit mode, the capital-gain incomes', () => {
    const e = wholePassITR2({ ...person('RES', 0), ...rows('2A', 'DTAAOS', '5BB') });
    const editable = (i: number, c: string) => ruleOf(e, `${SI}.${i}.${c}`).isEditable(elem(`${SI}.${i}.${c}`));
    expect([editable(0, 'SplRateInc'), editable(0, 'SplRateIncTax'), editable(1, 'SplRateIncTax'), editable(2, 'SplRateInc')]).toEqual([false, false, true, false]);
    e.change('ScheduleSI.EditAutopoulatedDetail', 'Y');
    expect([editable(0, 'SplRateInc'), editable(2, 'SplRateInc')]).toEqual([true, false]);
  });

  describe('edit mode', () => {
    const inputs = { ...person('RES', 500000), ...equity112A(100000), [`${LT}.PassThrIncNatureLTCG12_5Per`]: 60000, ...rows('2A', 'PTI_LTCG12_5P') };
    const edited = () => {
      const e = wholePassITR2(inputs);
      e.change('ScheduleSI.EditAutopoulatedDetail', 'Y');
      return e;
    };
    it.each<[string, number, string]>([
      ['the entries as computed', 100000, ''],
      ['10 below the pool', 99990, ''],
      ['11 below the pool', 99989, V[8]],
    ])('class check: %s', (_n, direct, message) => {
      const e = edited();
      expect(onChange(e, `${SI}.0.SplRateInc`, direct)[0]).toBe(message);
      e.change(`${SI}.0.SplRateInc`, direct);
      expect(onSave(e, `${SI}.0.SplRateInc`)).toBe(message);
      e.triggerAllFormulae();
      expect(Number(get(e, `${SI}.0.SplRateInc`))).toBe(direct);
    });
    it('refuses an entry above its item before the class check', () => {
      expect(onChange(edited(), `${SI}.0.SplRateInc`, 100001)[0]).toBe(V[7]);
    });
  });

  it('is mandatory once the return has capital gains or special-rate income', () => {
    const mandatory = (inputs: Inputs) => ruleOf(wholePassITR2(inputs), 'ScheduleSI').isMandatory(elem('ScheduleSI'));
    expect([mandatory(person('RES', 0)), mandatory({ ...person('RES', 0), ...equity112A(1000) })]).toEqual([false, true]);
  });
});
