import { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { typedPassITR2, partBTTIComputed, wholePassITR2, type Inputs } from '../engine-testing';

const CTL = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;
const LINE4 = CTL('TaxPayableOnRebate');
const BEFORE = CTL('SurchargeOnAboveCroreBeforeMarginal');
const AFTER = CTL('SurchargeOnAboveCrore');
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const SI = 'ScheduleSI.SplCodeRateTax';
const LIVE_PASS_TIMEOUT = 180_000;

const person = (regime: 'old' | 'new', normal: number, more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': regime === 'old' ? 'Y' : 'N', [`${IOT}.IntrstFrmSavingBank`]: normal, ...more,
});
const equity112A = (gain: number) => ({
  'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: gain + 15100, AcquisitionCost: 15000, ExpExclCnctTransfer: 100, NumSharesUnits: 1 }],
  [SI]: [{ SecCode: '2A' }],
});

function expectLiveEqualsWhole(inputs: Inputs, whole: FormEngine) {
  expect(partBTTIComputed(typedPassITR2(inputs))).toEqual(partBTTIComputed(whole));
  const before = JSON.stringify(whole.record.getJsonDataByKey('PartB_TTI'));
  whole.triggerAllFormulae();
  expect(JSON.stringify(whole.record.getJsonDataByKey('PartB_TTI'))).toBe(before);
}

describe('Part B-TTI surcharge and marginal relief', () => {
  it.each([[5000000, 0], [10000000, 0.1], [20000000, 0.15], [50000000, 0.25]])(
    'total income of exactly %s takes the lower band (%s)', (income, rate) => {
      const e = wholePassITR2(person('old', income));
      expect(numberAt(e, BEFORE)).toBe(Math.round(numberAt(e, LINE4) * rate));
    });

  it('a new-regime resident with 5100000 gets relief down to the income above the threshold', () => {
    const inputs = person('new', 5100000);
    const e = wholePassITR2(inputs);
    expect([numberAt(e, 'PartB_TI.AggregateIncome'), numberAt(e, LINE4), numberAt(e, BEFORE), numberAt(e, BEFORE) - numberAt(e, AFTER), numberAt(e, AFTER)])
      .toEqual([5100000, 1110000, 111000, 41000, 70000]);
    expect(numberAt(e, CTL('TotalSurcharge'))).toBe(70000);
    expectLiveEqualsWhole(inputs, e);
  }, LIVE_PASS_TIMEOUT);

  it('above 50000000 made mostly of 112A gains both rates are 15 %', () => {
    const e = wholePassITR2(person('old', 15000000, equity112A(45000000)));
    expect(numberAt(e, 'PartB_TI.TotalIncome')).toBe(60000000);
    expect(numberAt(e, BEFORE)).toBe(Math.round(0.15 * numberAt(e, LINE4)));
  });

  it.each([['old', 0.37], ['new', 0.25]] as const)('normal income above 50000000 in the %s regime is surcharged at %s', (regime, rate) => {
    const e = wholePassITR2(person(regime, 60000000));
    expect(numberAt(e, BEFORE)).toBe(Math.round(rate * numberAt(e, LINE4)));
    expect(numberAt(e, AFTER)).toBe(numberAt(e, BEFORE));
  });

  it('tax under 115BBE keeps its own 25 % surcharge, never reduced by relief', () => {
    const inputs = person('old', 5000000, { [`${IOT}.CashCreditsUs68`]: 100000, [SI]: [{ SecCode: '5BBE' }] });
    const e = wholePassITR2(inputs);
    expect([numberAt(e, CTL('Surcharge25ofSIBeforeMarginal')), numberAt(e, CTL('Surcharge25ofSI'))]).toEqual([15000, 15000]);
    // 10 % of the tax other than the 60 % tax, then cut to the income above 5000000.
    expect(numberAt(e, BEFORE)).toBe(Math.round(0.1 * (numberAt(e, LINE4) - 60000)));
    expect(numberAt(e, AFTER)).toBeLessThan(numberAt(e, BEFORE));
    expect(numberAt(e, CTL('TotalSurcharge'))).toBe(15000 + numberAt(e, AFTER));
    expectLiveEqualsWhole(inputs, e);
  }, LIVE_PASS_TIMEOUT);

  it('leaves treaty-rate tax out of the base', () => {
    const e = wholePassITR2(person('old', 8000000, { [SI]: [{ SecCode: 'DTAAOS', SplRateIncTax: 45000 }] }));
    expect(numberAt(e, LINE4)).toBeGreaterThan(45000);
    expect(numberAt(e, BEFORE)).toBe(Math.round(0.1 * (numberAt(e, LINE4) - 45000)));
  });

  it('recomputes the surcharge after relief over an entry', () => {
    const e = wholePassITR2(person('new', 5100000));
    e.change(AFTER, 1);
    e.change(`${IOT}.IntrstFrmSavingBank`, 5100001);
    expect(numberAt(e, AFTER)).toBe(numberAt(wholePassITR2(person('new', 5100001)), AFTER));
    e.record.setJsonDataByKey(AFTER, 5);
    e.triggerAllFormulae();
    expect(numberAt(e, AFTER)).toBe(numberAt(wholePassITR2(person('new', 5100001)), AFTER));
  });
});
