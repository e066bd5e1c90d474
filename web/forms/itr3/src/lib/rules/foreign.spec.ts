import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables, type LookupData } from 'orvane-shared/lib/engine/lookups';
import { FA_TABLES } from 'orvane-shared/lib/schedules/foreign';
import { elem, messageText, registerITR3, ruleOf } from './engine-testing';

const read = (name: string) => JSON.parse(readFileSync(`shared/assets/lookups/${name}`, 'utf8'));
const LOOKUPS = LookupTables.fromData({
  pinToState: read('pin-to-state.json') as LookupData['pinToState'],
  countries: read('countries.json') as Record<string, string>,
  trDTAA: read('tr-dtaa.json') as string[],
  ifsc: {},
});
/** A treaty country and one without a treaty. */
const TREATY = '61';
const OTHER = '93';

const RES = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const FLAG = 'PartB_TTI.AssetOutIndiaFlag';
const TOTAL_INCOME = 'PartB_TI.TotalIncome';
const FSI = 'ScheduleFSI.ScheduleFSIDtls';
const TR = 'ScheduleTR1.ScheduleTR';
const FA = 'ScheduleFA';
const AL = 'ScheduleAL';
const PROPS = `${AL}.ImmovableDetails`;
const FIRMS = `${AL}.InterestHeldInaAsset`;

type Inputs = Record<string, unknown>;
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const is = (e: FormEngine, id: string, rule: 'isAvailable' | 'isMandatory' | 'isEditable', value: unknown = '') => !!ruleOf(e, id)[rule](elem(id, value));
const head = (paid: number, payable: number, income = 50000) => ({ IncFrmOutsideInd: income, TaxPaidOutsideInd: paid, TaxPayableinInd: payable });
const fsiRow = (country: string, tin: string, heads: Inputs) => ({ CountryCodeExcludingIndia: country, TaxIdentificationNo: tin, ...heads });

/**
 * Fields of parts other schedules build (Part B-TI's total income, Part
 * B-TTI's question 14), set directly with their formulas stood down (or
 * stood in by a record of the same kind where not built), so that a test can
 * set them.
 */
function standIns(engine: FormEngine): void {
  const like: Record<string, string> = { [TOTAL_INCOME]: 'ScheduleTR1.AmtTaxRefunded', [FLAG]: 'ScheduleTR1.TaxPaidOutsideIndFlg' };
  for (const [id, model] of Object.entries(like)) {
    // Built already: set directly, its formula stood down.
    const rule = engine.rules.get(id);
    if (engine.fields.has(id)) engine.rules.set(id, { ...rule!, Formula: () => undefined });
    else engine.fields.set(id, { ...engine.fields.get(model)!, AffectedIDs: [], AffectedIDs_Formula: [] });
  }
}

/** Registration with the inputs in the record: every formula, then the relief rows rebuilt (as registration does). */
function whole(inputs: Inputs): FormEngine {
  const engine = registerITR3('2026-07-15', LOOKUPS);
  standIns(engine);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  engine.rebuildReliefSummary();
  return engine;
}

/** An empty return computed, the inputs typed one cell at a time, then Part B-TTI opened. */
function typed(inputs: Inputs): FormEngine {
  const engine = registerITR3('2026-07-15', LOOKUPS);
  standIns(engine);
  engine.triggerAllFormulae();
  const type = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((row, i) => type(`${id}.${i}`, row));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) type(`${id}.${k}`, x);
    else engine.change(id, v);
  };
  for (const [id, v] of Object.entries(inputs)) type(id, v);
  engine.initFunction('PartB_TTI');
  return engine;
}

const COMPUTED = /(TaxReliefinInd|TotalCountryWise|CountryName|ReliefClaimedUsSection|TaxPaidOutsideIndia|TaxReliefOutsideIndia|OutsideIndiaDTAA|OutsideIndiaNotDTAA|StateCode|CountryCode|ScheduleAL_TE916)$/;
function computedOf(e: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  const walk = (v: unknown, path: string) => {
    if (Array.isArray(v)) v.forEach((x, i) => walk(x, `${path}.${i}`));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) walk(x, path ? `${path}.${k}` : k);
    else if (COMPUTED.test(path)) out[path] = v;
  };
  for (const k of ['ScheduleFSI', 'ScheduleTR1', 'ScheduleAL', 'ScheduleFA']) walk(get(e, k), k);
  return out;
}

// Each case: its inputs and figures they must give, whether computed whole or typed cell by cell.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['tax paid 12,000 abroad on Indian tax 9,000: relief 9,000', { [RES]: 'RES', [FSI]: [fsiRow(TREATY, 'T1', { IncFromSal: head(12000, 9000) })] }, {
    [`${FSI}.0.IncFromSal.TaxReliefinInd`]: 9000, [`${FSI}.0.TotalCountryWise.TaxReliefinInd`]: 9000, [`${TR}.0.TaxReliefOutsideIndia`]: 9000,
    [`${TR}.0.ReliefClaimedUsSection`]: '90', 'ScheduleTR1.TaxReliefOutsideIndiaDTAA': 9000, 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA': 0,
  }],
  ['two rows of one country and number make one relief row with the sums', {
    [RES]: 'RES',
    [FSI]: [fsiRow(TREATY, 'T1', { IncFromSal: head(1200, 900) }), fsiRow(TREATY, 'T1', { IncOthSrc: head(500, 800, 3000) })],
  }, {
    [`${TR}.0.TaxPaidOutsideIndia`]: 1700, [`${TR}.0.TaxReliefOutsideIndia`]: 1400, 'ScheduleTR1.TotalTaxReliefOutsideIndia': 1400,
  }],
  ['business income abroad is a head of its own, in the totals', {
    [RES]: 'NOR', [FSI]: [fsiRow(OTHER, 'A1', { IncFromBusiness: head(30000, 20000, 100000), IncCapGain: head(100, 200, 1000) })],
  }, {
    [`${FSI}.0.IncFromBusiness.TaxReliefinInd`]: 20000, [`${FSI}.0.TotalCountryWise.IncFrmOutsideInd`]: 101000,
    [`${FSI}.0.TotalCountryWise.TaxReliefinInd`]: 20100, [`${TR}.0.ReliefClaimedUsSection`]: '91', 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA': 20100,
  }],
  ['one country with two numbers makes two relief rows, defaulted by treaty', {
    [RES]: 'RES',
    [FSI]: [fsiRow(OTHER, 'A1', { IncFromHP: head(100, 50) }), fsiRow(OTHER, 'A2', { IncFromHP: head(10, 50) }), fsiRow('265', 'M1', { IncOthSrc: head(5, 5) })],
  }, {
    [`${TR}.0.TaxReliefOutsideIndia`]: 50, [`${TR}.1.TaxReliefOutsideIndia`]: 10, [`${TR}.2.CountryCodeExcludingIndia`]: '265',
    [`${TR}.2.CountryName`]: 'MALAWI', 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA': 65,
  }],
  ['PIN 560001 gives state 15 and country 91', { [PROPS]: [{ Description: 'Flat', Amount: 100, AddressAL: { ResidenceNo: '1', PinCode: 560001 } }] }, {
    [`${PROPS}.0.AddressAL.StateCode`]: '15', [`${PROPS}.0.AddressAL.CountryCode`]: '91', [`${AL}.ScheduleAL_TE916`]: 'Y',
  }],
];

describe('ITR-3 Schedules FSI and TR', () => {
  it.each(CASES)('%s', (_n, inputs, expected) => {
    const w = whole(inputs);
    for (const [id, v] of Object.entries(expected)) expect(get(w, id), id).toEqual(v);
    // Recomputing only what each change affects ends where the whole pass does.
    const t = typed(inputs);
    const [a, b] = [computedOf(t), computedOf(w)];
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) expect(a[k] ?? 0, k).toEqual(b[k] ?? 0);
  });

  it('needs the treaty article while a head gives relief, and warns on foreign income', () => {
    const e = whole({ [RES]: 'RES', [FSI]: [fsiRow(TREATY, 'T1', { IncFromSal: head(12000, 9000), IncFromHP: head(0, 9000) })] });
    expect(is(e, `${FSI}.0.IncFromSal.DTAAReliefUs90or90A`, 'isMandatory')).toBe(true);
    expect(is(e, `${FSI}.0.IncFromHP.DTAAReliefUs90or90A`, 'isMandatory')).toBe(false);
    const id = `${FSI}.0.IncFromBusiness.IncFrmOutsideInd`;
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, 5000))[1])).toBe(
      'Please ensure that the income shown in Schedule FSI are also reflected under respective income schedules',
    );
  });

  it('keeps "90A" chosen for a country on every row of it across rebuilds; a loaded section other than the default stays', () => {
    const e = whole({ [RES]: 'RES', [FSI]: [fsiRow(TREATY, 'T1', { IncFromSal: head(100, 100) })] });
    expect(get(e, `${TR}.0.ReliefClaimedUsSection`)).toBe('90');
    ruleOf(e, `${TR}.0.ReliefClaimedUsSection`).changeValidation(elem(`${TR}.0.ReliefClaimedUsSection`, '90A'));
    e.change(`${TR}.0.ReliefClaimedUsSection`, '90A');
    e.change(`${FSI}.1`, fsiRow(TREATY, 'T2', { IncFromSal: head(50, 100) }));
    e.initFunction('ScheduleTR1');
    expect([get(e, `${TR}.0.ReliefClaimedUsSection`), get(e, `${TR}.1.ReliefClaimedUsSection`)]).toEqual(['90A', '90A']);
    expect(get(e, 'ScheduleTR1.TaxReliefOutsideIndiaDTAA')).toBe(150);
    const loaded = whole({ [RES]: 'RES', [FSI]: [fsiRow(OTHER, 'A1', { IncFromSal: head(100, 100) })], [TR]: [{ CountryCodeExcludingIndia: OTHER, TaxIdentificationNo: 'A1', ReliefClaimedUsSection: '90' }] });
    expect(get(loaded, `${TR}.0.ReliefClaimedUsSection`)).toBe('90');
  });

  it('rebuilds the relief rows when the tax page opens: a deleted FSI row takes its relief along', () => {
    const e = whole({ [RES]: 'RES', [FSI]: [fsiRow(TREATY, 'T1', { IncFromSal: head(100, 100) }), fsiRow(OTHER, 'A1', { IncFromSal: head(40, 100) })] });
    expect(get(e, 'ScheduleTR1.TotalTaxReliefOutsideIndia')).toBe(140);
    // The first row deleted: the other row's totals stay as computed.
    e.record.setJsonDataByKey(FSI, [structuredClone(get(e, `${FSI}.1`))]);
    e.initFunction('PartB_TI');
    expect(get(e, TR)).toHaveLength(1);
    expect([get(e, `${TR}.0.ReliefClaimedUsSection`), get(e, 'ScheduleTR1.TotalTaxReliefOutsideIndia'), get(e, 'ScheduleTR1.TaxReliefOutsideIndiaDTAA')]).toEqual(['91', 40, 0]);
    e.record.deleteJSONDataBykey(FSI);
    e.initFunction('PartB_TTI');
    expect([get(e, TR), get(e, 'ScheduleTR1.TotalTaxReliefOutsideIndia')]).toEqual([[], 0]);
  });

  it('asks the refund question once a country is named, and its details only on YES', () => {
    const e = whole({ [RES]: 'RES', [FSI]: [fsiRow(TREATY, 'T1', {})], 'ScheduleTR1.TaxPaidOutsideIndFlg': 'NO' });
    expect(is(e, 'ScheduleTR1.TaxPaidOutsideIndFlg', 'isMandatory')).toBe(true);
    expect(is(e, 'ScheduleTR1.AmtTaxRefunded', 'isAvailable')).toBe(false);
    e.change('ScheduleTR1.TaxPaidOutsideIndFlg', 'YES');
    expect([is(e, 'ScheduleTR1.AssmtYrTaxRelief', 'isAvailable'), is(e, 'ScheduleTR1.AssmtYrTaxRelief', 'isMandatory')]).toEqual([true, true]);
    const year = (v: string) => messageText(ruleOf(e, 'ScheduleTR1.AssmtYrTaxRelief').changeValidation(elem('ScheduleTR1.AssmtYrTaxRelief', v))[0]);
    expect([year('2025-26'), year('2025-2026')]).toEqual(['', 'Enter in format yyyy-yy']);
  });

  it.each([
    ['RES', true],
    ['NOR', true],
    ['NRI', false],
  ])('is shown to %s: %s', (status, shown) => {
    const e = whole({ [RES]: status });
    for (const id of ['ScheduleFSI', 'ScheduleTR1']) expect(is(e, id, 'isAvailable')).toBe(shown);
  });
});

describe('ITR-3 Schedule FA', () => {
  it.each([
    ['RES', true],
    ['', true],
    ['NOR', false],
    ['NRI', false],
  ])('is open to status "%s": %s', (status, shown) => {
    const e = whole({ [RES]: status });
    expect([is(e, FA, 'isAvailable'), is(e, FA, 'isEditable')]).toEqual([shown, shown]);
  });

  it('question 14 YES with no rows is refused by the whole-return validation only, not by the page', () => {
    const e = whole({ [RES]: 'RES', [FLAG]: 'YES' });
    expect(is(e, FA, 'isMandatory')).toBe(true);
    expect(e.fields.get(FA)!.FormulaType).toBe(4);
    e.modifyInternalJSON();
    expect(e.validateJSON((k) => messageText(k.replace(/^itr3\./, ''))).map((x) => x.err)).toContain('Please Fill Schedule FA');
    e.record.setJsonDataByKey(`${FA}.DetailsOfOthSourcesIncOutsideIndia`, [{ NameOfPerson: 'X' }]);
    expect(messageText(ruleOf(e, FA).saveValidation(elem(FA)))).toBe('');
  });

  it('table E: "N" hides the income offered and its checks, "Y" requires it again', () => {
    const E = `${FA}.DetailsOfAccntsHvngSigningAuth`;
    const e = whole({ [RES]: 'RES', [E]: [{ IncAccuredTaxFlag: 'N' }] });
    const cols = ['IncAccuredInAcc', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'];
    for (const c of cols) expect([is(e, `${E}.0.${c}`, 'isAvailable'), is(e, `${E}.0.${c}`, 'isMandatory')]).toEqual([false, false]);
    e.change(`${E}.0.IncAccuredTaxFlag`, 'Y');
    for (const c of cols) expect([is(e, `${E}.0.${c}`, 'isAvailable'), is(e, `${E}.0.${c}`, 'isMandatory')]).toEqual([true, true]);
    expect(is(e, `${E}.0.NameOfInstitution`, 'isMandatory')).toBe(true);
  });

  it.each([
    ['ClosingBalance', -5000, ''],
    ['PeakBalanceDuringYear', -5000, ''],
    ['AccOpenDate', '2025-02-30', ''],
    ['AccOpenDate', '2025-13-01', 'x'],
    ['AccOpenDate', '25-01-2025', 'x'],
    ['ZipCode', 'XXXXXX', ''],
    ['ZipCode', '123456789', 'x'],
  ])('table A1 %s %s: refused %s', (col, value, refused) => {
    const e = whole({ [RES]: 'RES' });
    const id = `${FA}.DetailsForiegnBank.0.${col}`;
    expect(ruleOf(e, id).changeValidation(elem(id, value))[0] !== '').toBe(refused !== '');
  });

  it('refuses a negative investment and names the table in its texts', () => {
    const e = whole({ [RES]: 'RES' });
    const id = `${FA}.DetailsFinancialInterest.0.TotalInvestment`;
    expect(ruleOf(e, id).changeValidation(elem(id, -5000))[0]).not.toBe('');
    expect(e.fields.get(`${FA}.DetailsOfTrustOutIndiaTrustee.IncOfferedSch`)!.ErrorMessages.basic[0]).toBe(
      'Please enter the Schedule where income was offered in Table F of Schedule FA.',
    );
  });

  it('names every table row country from the lookup, and offers no India', () => {
    const e = whole({ [RES]: 'RES', ...Object.fromEntries(FA_TABLES.map((t) => [`${FA}.${t}`, [{ CountryCodeExcludingIndia: TREATY }]])) });
    for (const t of FA_TABLES) expect(get(e, `${FA}.${t}.0.CountryName`)).toBe('AUSTRALIA');
    expect(e.fields.get(`${FA}.DetailsForiegnBank.CountryCodeExcludingIndia`)!.Enum.has('91')).toBe(false);
  });
});

describe('ITR-3 Schedule AL', () => {
  it.each([
    [10000000, false],
    [10000001, true],
  ])('at total income %d is required: %s', (income, required) => {
    const e = whole({ [TOTAL_INCOME]: income });
    expect([is(e, AL, 'isMandatory'), is(e, `${AL}.ScheduleAL_TE916`, 'isMandatory')]).toEqual([required, required]);
  });

  const address = (extra: Inputs) => ({ ResidenceNo: '1', LocalityOrArea: 'L', CityOrTownOrDistrict: 'C', ...extra });
  const a = (i: number, f: string) => `${PROPS}.${i}.AddressAL.${f}`;

  it('a PIN of two states offers both and leaves the state as it was', () => {
    const e = whole({ [PROPS]: [{ Description: 'Flat', Amount: 1, AddressAL: address({ PinCode: 110025, StateCode: '19' }) }] });
    expect(get(e, a(0, 'StateCode'))).toBe('19');
    expect(ruleOf(e, a(0, 'StateCode')).EnumCondition(elem(a(0, 'StateCode')))).toEqual(['09', '31']);
  });

  it('state "Foreign" is refused while the country is India; abroad the PIN goes and a ZIP code is required', () => {
    const e = whole({ [PROPS]: [{ Description: 'Flat', Amount: 1, AddressAL: address({ PinCode: 560001 }) }] });
    expect(messageText(ruleOf(e, a(0, 'StateCode')).changeValidation(elem(a(0, 'StateCode'), '99'))[0])).toBe(
      'State cannot be outside India, as you have selected country – India',
    );
    e.change(a(0, 'StateCode'), '99');
    expect(get(e, a(0, 'CountryCode'))).toBe('91');
    expect(messageText(ruleOf(e, a(0, 'CountryCode')).changeValidation(elem(a(0, 'CountryCode'), '91'))[0])).toBe('Country cannot be India since state is Foreign');
    e.change(a(0, 'CountryCode'), TREATY);
    expect(get(e, a(0, 'CountryCode'))).toBe(TREATY);
    expect(is(e, a(0, 'PinCode'), 'isAvailable')).toBe(false);
    expect([is(e, a(0, 'ZipCode'), 'isAvailable'), is(e, a(0, 'ZipCode'), 'isMandatory')]).toEqual([true, true]);
  });

  it('the first property answers question A "Y"; deleting it leaves "Y"; the firms are required on "Y"', () => {
    const e = whole({ [`${AL}.InterstAOPFlag`]: 'Y' });
    expect(get(e, `${AL}.ScheduleAL_TE916`)).toBe('');
    expect(is(e, FIRMS, 'isMandatory')).toBe(true);
    e.change(`${PROPS}.0.Description`, 'Flat');
    expect(get(e, `${AL}.ScheduleAL_TE916`)).toBe('Y');
    e.record.deleteJSONDataBykey(PROPS);
    e.triggerAllFormulae();
    expect(get(e, `${AL}.ScheduleAL_TE916`)).toBe('Y');
  });

  it.each([
    ['ABCDE1234F', ''],
    ['abcde1234f', 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule AL.'],
    ['ABCDE12345', 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule AL.'],
  ])('PAN of a firm %s', (pan, text) => {
    const e = whole({});
    const id = `${FIRMS}.0.PanOfFirm`;
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, pan))[0])).toBe(text);
  });
});

describe('ITR-3 foreign schedules: bad input', () => {
  it.each([
    ['ScheduleFA', { DetailsForiegnBank: [{ CountryCodeExcludingIndia: '91', Bankname: 'Kept Bank', PeakBalanceDuringYear: -5 }] }, 'DetailsForiegnBank.0', 'Please select the Country Name and Code in Table A1 of Schedule FA.'],
    ['ScheduleFSI', { ScheduleFSIDtls: [{ CountryCodeExcludingIndia: '91', TaxIdentificationNo: 'Kept' }] }, 'ScheduleFSIDtls.0', 'Country Code is mandatory in Schedule FSI  in Sl. no. 1'],
  ])('an imported %s row with India for its country shows the code message and keeps its other cells', (key, part, row, text) => {
    const e = registerITR3('2026-07-15', LOOKUPS);
    const doc = { ITR: { ITR3: { PartA_GEN1: { FilingStatus: { ResidentialStatus: 'RES' } }, [key]: part } } };
    expect(e.importReturn(JSON.stringify(doc))).toBe('');
    e.triggerAllFormulae();
    const id = `${key}.${row}.CountryCodeExcludingIndia`;
    const errors = e.validateJSON((k) => messageText(k.replace(/^itr3\./, ''))).filter((x) => x.id === id);
    expect(errors.map((x) => x.err)).toEqual([text]);
    const kept = (part as Record<string, Array<Record<string, unknown>>>)[row.split('.')[0]][0];
    for (const [c, v] of Object.entries(kept)) expect(get(e, `${key}.${row}.${c}`), c).toEqual(v);
  });
});
