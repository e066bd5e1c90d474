import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { FA_TABLES } from 'orvane-shared/lib/schedules/foreign';
import { mandatoryKey } from 'orvane-shared/lib/engine/messages';
import { elem, english, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { productLookups, TREATY_COUNTRY } from '../lookups-testing';

const RES = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const FLAG = 'PartB_TTI.AssetOutIndiaFlag';
const FA = 'ScheduleFA';
const E = `${FA}.DetailsOfAccntsHvngSigningAuth`;
const F = `${FA}.DetailsOfTrustOutIndiaTrustee`;
const G = `${FA}.DetailsOfOthSourcesIncOutsideIndia`;
const B = `${FA}.DetailsFinancialInterest`;
const AL = 'ScheduleAL';
const PROPS = `${AL}.ImmovableDetails`;
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const is = (engine: FormEngine, id: string, rule: 'isAvailable' | 'isMandatory' | 'isEditable') => !!ruleOf(engine, id)[rule](elem(id));

describe('Schedule FA', () => {
  it.each([
    ['RES', true],
    ['NOR', false],
    ['NRI', false],
  ])('is shown to %s: %s', (status, shown) => {
    const engine = wholePassITR2({ [RES]: status });
    expect(is(engine, FA, 'isAvailable')).toBe(shown);
    for (const t of FA_TABLES) expect(is(engine, `${FA}.${t}`, 'isAvailable')).toBe(shown);
  });

  it('"Please Fill Schedule FA" with the flag YES and all ten tables empty, on the schedule and the flag', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [FLAG]: 'YES' });
    expect(is(engine, FA, 'isMandatory')).toBe(true);
    expect(onSave(engine, FA)).toBe('Please Fill Schedule FA');
    expect(onSave(engine, FLAG)).toBe('Please Fill Schedule FA');
    engine.record.setJsonDataByKey(G, [{ NameOfPerson: 'X' }]);
    expect(onSave(engine, FA)).toBe('');
    const no = wholePassITR2({ [RES]: 'RES', [FLAG]: 'NO' });
    expect(is(no, FA, 'isMandatory')).toBe(false);
    expect(onSave(no, FA)).toBe('');
  });

  it.each([
    [E, 'IncAccuredTaxFlag', ['IncAccuredInAcc', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo']],
    [F, 'IncDrvTaxFlag', ['IncDrvFromTrust', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo']],
    [G, 'IncDrvTaxFlag', ['IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo']],
  ])('%s: the offered-income block is shown and required on Y only', (table, flag, block) => {
    const engine = wholePassITR2({ [RES]: 'RES', [table]: [{ [flag]: 'Y' }, { [flag]: 'N' }] });
    for (const c of block) {
      expect([is(engine, `${table}.0.${c}`, 'isAvailable'), is(engine, `${table}.0.${c}`, 'isMandatory')]).toEqual([true, true]);
      expect([is(engine, `${table}.1.${c}`, 'isAvailable'), is(engine, `${table}.1.${c}`, 'isMandatory')]).toEqual([false, false]);
    }
  });

  it.each([
    [E, 'Table E'],
    [F, 'Table F'],
    [G, 'Table G'],
  ])('%s: an empty schedule of offered income names its table', (table, name) => {
    const engine = registerITR2('2026-07-15');
    expect(english(mandatoryKey(`${table}.0.IncOfferedSch`, engine.fields.get(`${table}.IncOfferedSch`)))).toBe(
      `Please enter the Schedule where income was offered in ${name} of Schedule FA.`,
    );
  });

  it('requires every column of table B', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [B]: [{ NameOfEntity: 'X' }] });
    const columns = [...engine.fields.keys()].filter((k) => k.startsWith(`${B}.`) && !k.endsWith('.CountryName'));
    expect(columns.length).toBe(13);
    for (const k of columns) expect(is(engine, k.replace(`${B}.`, `${B}.0.`), 'isMandatory'), k).toBe(true);
  });

  it('names every table row country from the lookup', () => {
    const engine = wholePassITR2(
      { [RES]: 'RES', ...Object.fromEntries(FA_TABLES.map((t) => [`${FA}.${t}`, [{ CountryCodeExcludingIndia: TREATY_COUNTRY }]])) },
      '2026-07-15',
      productLookups(),
    );
    for (const t of FA_TABLES) expect(get(engine, `${FA}.${t}.0.CountryName`)).toBe('AUSTRALIA');
  });

  it('offers every country but India', () => {
    const engine = wholePassITR2({ [RES]: 'RES' });
    const id = `${FA}.DetailsForiegnBank.0.CountryCodeExcludingIndia`;
    const codes = (ruleOf(engine, id).EnumCondition(elem(id)) ?? []).map(String);
    expect(codes).toContain(TREATY_COUNTRY);
    expect(codes).not.toContain('91');
    expect(codes.length).toBe(engine.fields.get(`${FA}.DetailsForiegnBank.CountryCodeExcludingIndia`)!.Enum.size - 1);
  });
});

describe('Schedule AL', () => {
  it.each([
    [10000000, false],
    [10000010, true],
  ])('at total income %d is mandatory: %s', (income, mandatory) => {
    const engine = registerITR2('2026-07-15');
    engine.record.setJsonDataByKey('PartB_TI.TotalIncome', income);
    expect(is(engine, AL, 'isMandatory')).toBe(mandatory);
    expect(is(engine, `${AL}.ScheduleAL_TE844`, 'isMandatory')).toBe(mandatory);
  });

  const ADDR = (country: string, extra: Inputs = {}) => ({ Description: 'Flat', Amount: 100, AddressAL: { ResidenceNo: '1', CityOrTownOrDistrict: 'C', CountryCode: country, ...extra } });

  it('a property abroad gets state 99, no PIN and a required ZIP code; an Indian one beside it keeps its PIN', () => {
    const engine = wholePassITR2({ [PROPS]: [ADDR('91', { PinCode: 400001, StateCode: '19' }), ADDR(TREATY_COUNTRY, { PinCode: 400001 })] }, '2026-07-15', productLookups());
    const a = (i: number, f: string) => `${PROPS}.${i}.AddressAL.${f}`;
    expect(get(engine, a(1, 'StateCode'))).toBe('99');
    expect(is(engine, a(1, 'PinCode'), 'isAvailable')).toBe(false);
    expect([is(engine, a(1, 'ZipCode'), 'isAvailable'), is(engine, a(1, 'ZipCode'), 'isMandatory')]).toEqual([true, true]);
    expect(ruleOf(engine, a(1, 'StateCode')).EnumCondition(elem(a(1, 'StateCode')))).toEqual(['99']);
    expect(get(engine, a(0, 'StateCode'))).not.toBe('99');
    expect(is(engine, a(0, 'PinCode'), 'isMandatory')).toBe(true);
    expect(is(engine, a(0, 'ZipCode'), 'isAvailable')).toBe(false);
  });

  it('typed cell by cell, a property abroad ends as in the whole pass', () => {
    const inputs = { [PROPS]: [ADDR('91', { PinCode: 400001 }), ADDR(TREATY_COUNTRY)] };
    const whole = wholePassITR2(inputs, '2026-07-15', productLookups());
    const typed = registerITR2('2026-07-15', productLookups());
    typed.triggerAllFormulae();
    inputs[PROPS].forEach((row, i) => {
      for (const [k, v] of Object.entries(row)) {
        if (typeof v !== 'object') typed.change(`${PROPS}.${i}.${k}`, v);
        else for (const [c, x] of Object.entries(v)) typed.change(`${PROPS}.${i}.${k}.${c}`, x);
      }
    });
    expect(get(typed, PROPS)).toEqual(get(whole, PROPS));
    expect(get(typed, `${PROPS}.1.AddressAL.StateCode`)).toBe('99');
  });

  it('refuses a foreign state in India and India with a foreign state', () => {
    const engine = wholePassITR2({ [PROPS]: [ADDR('91', { StateCode: '19' })] });
    const a = (f: string) => `${PROPS}.0.AddressAL.${f}`;
    expect(onChange(engine, a('StateCode'), '99')[0]).toBe('State cannot be outside India, as you have selected country – India');
    engine.record.setJsonDataByKey(a('StateCode'), '99');
    expect(onChange(engine, a('CountryCode'), '91')[0]).toBe('Country cannot be India since state is Foreign');
    engine.record.setJsonDataByKey(a('StateCode'), '19');
    engine.record.setJsonDataByKey(a('CountryCode'), TREATY_COUNTRY);
    expect(onSave(engine, a('StateCode'))).toBe("Please select state as 'Foreign' if country is selected other than India.");
    expect(onSave(engine, a('CountryCode'))).toBe('Country cannot be other than India as you have selected an Indian state.');
  });
});
