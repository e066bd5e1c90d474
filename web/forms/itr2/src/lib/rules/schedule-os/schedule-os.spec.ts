import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import type { RuleVerdict } from 'orvane-shared/lib/engine/types';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { TABLE10_BUCKETS, TABLE10_CATEGORIES } from 'orvane-shared/lib/schedules/heads/other-sources';
import { jTreeITR2, staticMapITR2 } from '../../definition/itr2-definition';
import { OS_TEXTS, TABLE10_TEXTS } from '../../definition/messages-os';
import { buildChangeMapITR2, buildPartRuleMaps } from '../change-map-itr2';

const SETTINGS = { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 1 } };
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const DED = `${IOT}.Deductions`;
const TREATY = `${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;
const ROWS_2D = `${IOT}.OthersGrossDtls`;
const ROWS_2E = `${IOT}.PTIOthersGrossDtls`;
const ROWS_89A = `${IOT}.IncomeNotified89ATypeOS`;
const FS = 'PartA_GEN1.FilingStatus';
const RES = `${FS}.ResidentialStatus`;
const DOB = 'PartA_GEN1.PersonalInfo.DOB';
const bucket = (c: string, b: string) => `ScheduleOS.${c}.DateRange.${b}`;

type Inputs = Record<string, unknown>;

function registered(): FormEngine {
  const engine = new FormEngine(SETTINGS as never, () => new Date('2026-06-15T10:00:00'));
  const rules = buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(engine, staticMapITR2)));
  engine.register({ formId: 'ITR2', model: 'schema', tree: jTreeITR2, fields: staticMapITR2, rules });
  return engine;
}

/** Every input stored at once, then the whole return computed (an import, a resumed draft). */
function wholePass(inputs: Inputs): FormEngine {
  const engine = registered();
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  engine.initFunction('ScheduleOS');
  return engine;
}

/** The same inputs typed one by one, each change recomputing what reads it; row cells one at a time. */
function live(inputs: Inputs): FormEngine {
  const engine = registered();
  engine.triggerAllFormulae();
  engine.initFunction('ScheduleOS');
  for (const [id, v] of Object.entries(inputs)) {
    if (Array.isArray(v)) {
      v.forEach((row, i) => {
        for (const [k, x] of Object.entries(row as Inputs)) engine.change(`${id}.${i}.${k}`, x);
      });
    } else {
      engine.change(id, v);
    }
    engine.initFunction('ScheduleOS');
  }
  return engine;
}

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const rule = (e: FormEngine, id: string) => e.rules.get(getMapKey(id))!;
const elem = (id: string, value: unknown) => ({ id, name: id, value: String(value) });
const onChange = (e: FormEngine, id: string, value: unknown): RuleVerdict => rule(e, id).changeValidation(elem(id, value));
const onSave = (e: FormEngine, id: string): string => rule(e, id).saveValidation(elem(id, String(get(e, id) ?? '')));

/** The text behind an error or warning key. */
function textOf(id: string, key: string): string {
  if (key === '') return '';
  const meta = staticMapITR2.get(getMapKey(id))!;
  const k = Number(key.slice(key.lastIndexOf('.') + 1));
  return key.includes('.warnings.') ? meta.WarningMessages[k] : key.includes('.validation.') ? meta.ErrorMessages.validation[k] : key;
}
const errorText = (id: string, v: RuleVerdict | string) => textOf(id, typeof v === 'string' ? v : v[0]);
const warningText = (id: string, v: RuleVerdict) => textOf(id, v[1]);

// The worked cases; each is also checked for live recomputation below.
const CASES: Record<string, Inputs> = {
  'family pension, new regime': { [`${IOT}.FamilyPension`]: 90000, [`${FS}.OptOutNewTaxRegime`]: 'N' },
  'family pension, old regime': { [`${IOT}.FamilyPension`]: 90000, [`${FS}.OptOutNewTaxRegime`]: 'Y' },
  'small family pension': { [`${IOT}.FamilyPension`]: 30000, [`${FS}.OptOutNewTaxRegime`]: 'Y' },
  'depreciation without rent': { [`${DED}.Depreciation`]: 4000, [`${IOT}.RentFromMachPlantBldgs`]: 0 },
  'resident treaty interest': {
    [RES]: 'RES',
    [`${IOT}.IntrstFrmSavingBank`]: 8000,
    [TREATY]: [{ NatureOfIncome: '1b', DTAAamt: 5000, CountryCodeExcludingIndia: '2', RateAsPerTreaty: 10, RateAsPerITAct: 30 }],
  },
  'non-resident without certificate': {
    [RES]: 'NRI',
    [`${IOT}.IntrstFrmSavingBank`]: 8000,
    [TREATY]: [{ NatureOfIncome: '1b', DTAAamt: 5000, TaxRescertifiedFlag: 'N', RateAsPerTreaty: 10, RateAsPerITAct: 30 }],
  },
  'losses kept out': {
    [`${IOT}.IntrstFrmSavingBank`]: 1000,
    [`${IOT}.RentFromMachPlantBldgs`]: 1000,
    [`${DED}.Depreciation`]: 7000,
    [`${IOT}.LtryPzzlChrgblUs115BB`]: 10000,
    'ScheduleOS.IncFromOwnHorse.Receipts': 1000,
    'ScheduleOS.IncFromOwnHorse.DeductSec57': 4000,
  },
  lottery: { [`${IOT}.LtryPzzlChrgblUs115BB`]: 50000 },
  'lottery spread': {
    [`${IOT}.LtryPzzlChrgblUs115BB`]: 50000,
    [bucket('IncFrmLottery', 'Up16Of9To15Of12')]: 20000,
    [bucket('IncFrmLottery', 'Upto15Of6')]: 30000,
  },
  'dividends and interest claim': {
    'PartB_TI.GrossTotalIncome': 500000,
    'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses': 100000,
    [`${DED}.UsrIntExp57`]: 15000,
    [`${IOT}.DividendOthThan22e`]: 100000,
  },
  'sources and pass-through': {
    'PartA_GEN1.PersonalInfo.Status': 'I',
    [RES]: 'RES',
    [`${FS}.BenefitUs115HFlg`]: 'Y',
    [ROWS_2D]: [{ SourceDescription: '5A1ai', SourceAmount: 4000 }, { SourceDescription: '5BBA', SourceAmount: 600 }],
    [ROWS_2E]: [{ SourceDescription: 'PTI_5A1ai', SourceAmount: 1000 }],
    [ROWS_89A]: [{ NOT89ACountrycode: 'US', NOT89AAmount: 3000 }],
    [`${IOT}.Increliefus89AOS`]: 1000,
  },
};

describe('Schedule OS worked cases', () => {
  it.each([
    ['family pension, new regime', 25000],
    ['family pension, old regime', 15000],
    ['small family pension', 10000],
  ])('%s: deduction u/s 57(iia) %d', (name, want) => {
    expect(get(wholePass(CASES[name]), `${DED}.DeductionUs57iia`)).toBe(want);
  });

  it('gives 10000 for a pension of 30000 in the new regime too', () => {
    expect(get(wholePass({ [`${IOT}.FamilyPension`]: 30000 }), `${DED}.DeductionUs57iia`)).toBe(10000);
  });

  it('refuses an interest claim above a fifth of the dividends', () => {
    const e = wholePass({ [`${IOT}.DividendOthThan22e`]: 100000 });
    const id = `${DED}.UsrIntExp57`;
    expect(errorText(id, onChange(e, id, 25000))).toBe(OS_TEXTS.interestClaim);
    expect(onChange(e, id, 20000)[0]).toBe('');
    expect(rule(e, id).isEditable(elem(id, ''))).toBe(true);
  });

  it('zeroes depreciation and locks it while there is no machinery rent', () => {
    const e = live({ [`${IOT}.RentFromMachPlantBldgs`]: 10000, [`${DED}.Depreciation`]: 4000 });
    const id = `${DED}.Depreciation`;
    expect(get(e, id)).toBe(4000);
    e.change(`${IOT}.RentFromMachPlantBldgs`, 0);
    expect(get(e, id)).toBe(0);
    expect(get(wholePass(CASES['depreciation without rent']), id)).toBe(0);
    expect(rule(e, id).isEditable(elem(id, 0))).toBe(false);
    e.change(`${IOT}.RentFromMachPlantBldgs`, 5000);
    expect(rule(e, id).isEditable(elem(id, 0))).toBe(true);
  });

  it('counts a resident treaty interest row at the treaty rate and warns', () => {
    const withRow = wholePass(CASES['resident treaty interest']);
    const without = wholePass({ [RES]: 'RES', [`${IOT}.IntrstFrmSavingBank`]: 8000 });
    expect(get(withRow, `${IOT}.BalanceNoRaceHorse`)).toBe((get(without, `${IOT}.BalanceNoRaceHorse`) as number) - 5000);
    expect(get(withRow, `${IOT}.IncChargeableSpecialRates`)).toBe((get(without, `${IOT}.IncChargeableSpecialRates`) as number) + 5000);
    expect(get(withRow, `${TREATY}.0.ItemNoincl`)).toBe('56');
    expect(get(withRow, `${TREATY}.0.ApplicableRate`)).toBe(10);
    expect(get(withRow, `${TREATY}.0.CountryName`)).toBeTruthy();
    for (const id of [`${TREATY}.0.DTAAamt`, `${TREATY}.0.NatureOfIncome`]) {
      const v = onChange(withRow, id, get(withRow, id));
      expect(v[0]).toBe('');
      expect(warningText(id, v)).toBe(OS_TEXTS.residentTreaty);
    }
    expect(errorText(`${TREATY}.0.DTAAamt`, onChange(withRow, `${TREATY}.0.DTAAamt`, 8001))).toBe(OS_TEXTS.treatyAmount);
  });

  it("counts a non-resident's row without a certificate nowhere", () => {
    const e = wholePass(CASES['non-resident without certificate']);
    const plain = wholePass({ [RES]: 'NRI', [`${IOT}.IntrstFrmSavingBank`]: 8000 });
    expect(get(e, `${TREATY}.0.ApplicableRate`)).toBe(0);
    for (const id of [`${IOT}.BalanceNoRaceHorse`, `${IOT}.IncChargeableSpecialRates`, `${IOT}.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs`]) {
      expect(get(e, id)).toBe(get(plain, id));
    }
    expect(warningText(`${TREATY}.0.DTAAamt`, onChange(e, `${TREATY}.0.DTAAamt`, 5000))).toBe('');
  });

  it('keeps a negative balance and a race-horse loss out of the income', () => {
    const e = wholePass(CASES['losses kept out']);
    expect(get(e, `${IOT}.BalanceNoRaceHorse`)).toBe(-5000);
    expect(get(e, 'ScheduleOS.TotOthSrcNoRaceHorse')).toBe(10000);
    expect(get(e, 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse')).toBe(-3000);
    expect(get(e, 'ScheduleOS.IncChargeable')).toBe(10000);
  });

  it('puts lottery winnings in the first period, less what a later period holds', () => {
    const first = bucket('IncFrmLottery', 'Upto15Of6');
    const e = live(CASES['lottery']);
    expect(get(e, first)).toBe(50000);
    expect(rule(e, first).isEditable(elem(first, ''))).toBe(false);
    // Moved to the third period, the 20,000 leave the first: never counted twice.
    e.change(bucket('IncFrmLottery', 'Up16Of9To15Of12'), 20000);
    expect(get(e, first)).toBe(30000);
    expect(rule(e, first).isEditable(elem(first, ''))).toBe(true);
    expect(onSave(e, 'ScheduleOS.IncFrmLottery')).toBe('');
    // A first period typed out of balance is refused on every cell of the row.
    e.change(first, 50000);
    for (const id of ['ScheduleOS.IncFrmLottery', ...TABLE10_BUCKETS.map((b) => bucket('IncFrmLottery', b))]) {
      expect(errorText(id, onSave(e, id))).toBe(TABLE10_TEXTS.IncFrmLottery);
    }
  });
});

describe('the eligible interest u/s 57(1)', () => {
  it('is the same after a whole pass and after a change of the dividend', () => {
    const inputs = CASES['dividends and interest claim'];
    const whole = wholePass(inputs);
    const e = wholePass({ ...inputs, [`${IOT}.DividendOthThan22e`]: 0 });
    expect(get(e, `${DED}.UsrIntExp57`)).toBe(0);
    e.change(`${IOT}.DividendOthThan22e`, 100000);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(true);
    e.change(`${DED}.UsrIntExp57`, 15000);
    e.initFunction('ScheduleOS');
    expect(get(whole, `${DED}.IntExp57`)).toBe(15000);
    expect(get(e, `${DED}.IntExp57`)).toBe(15000);
    expect(get(e, `${DED}.TotDeductions`)).toBe(get(whole, `${DED}.TotDeductions`));
    expect(get(e, 'ScheduleOS.DividendIncUs115BBDA.DateRange.Upto15Of6')).toBe(85000);
  });

  it('raises the recompute flag when the claim is reset with the dividends', () => {
    const e = wholePass(CASES['dividends and interest claim']);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(false);
    e.change(`${IOT}.DividendOthThan22e`, 0);
    expect(get(e, `${DED}.UsrIntExp57`)).toBe(0);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(true);
  });
});

describe('live recomputation', () => {
  it.each(Object.keys(CASES))('%s: equals the whole-return computation', (name) => {
    expect(structuredClone(get(live(CASES[name]), 'ScheduleOS'))).toEqual(structuredClone(get(wholePass(CASES[name]), 'ScheduleOS')));
  });
});

describe('Schedule OS drop-downs', () => {
  const codesOf = (e: FormEngine, id: string) => e.getEnum(id, elem(id, '')).map(String);

  it.each([
    ['RES', 'N', 6, 1],
    ['RES', 'Y', 20, 1],
    ['NRI', 'N', 19, 2],
  ])('for %s with flag %s: %d 2d codes', (status, flag, count2d) => {
    const e = wholePass({
      'PartA_GEN1.PersonalInfo.Status': 'I',
      [RES]: status,
      [`${FS}.BenefitUs115HFlg`]: flag,
      [ROWS_2D]: [{}],
      [ROWS_2E]: [{}],
      [TREATY]: [{}],
    });
    expect(get(e, `${FS}.BenefitUs115HFlg`)).toBe(flag);
    const d = codesOf(e, `${ROWS_2D}.0.SourceDescription`);
    expect(d).toHaveLength(count2d);
    expect(codesOf(e, `${ROWS_2E}.0.SourceDescription`)).toEqual(expect.arrayContaining(d.map((c) => 'PTI_' + c)));
    expect(codesOf(e, `${ROWS_2E}.0.SourceDescription`)).toHaveLength(count2d);
    expect(codesOf(e, `${TREATY}.0.NatureOfIncome`)).toHaveLength(9);
    expect(codesOf(e, `${TREATY}.0.ItemNoincl`)).toHaveLength(47);
    e.change(`${TREATY}.0.NatureOfIncome`, '2d');
    const sections = codesOf(e, `${TREATY}.0.ItemNoincl`);
    expect(sections).toHaveLength(status === 'NRI' ? 19 : flag === 'Y' ? 18 : 6);
    expect(sections.includes('5ACA1a')).toBe(status === 'RES' && flag === 'N');
  });

  it('withholds a code chosen in another 2d row and a country chosen in another 89A row', () => {
    const e = wholePass({
      [RES]: 'RES',
      [ROWS_2D]: [{ SourceDescription: '5BBF', SourceAmount: 1 }, {}],
      [ROWS_89A]: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1 }, {}],
    });
    expect(codesOf(e, `${ROWS_2D}.1.SourceDescription`)).not.toContain('5BBF');
    expect(codesOf(e, `${ROWS_2D}.0.SourceDescription`)).toContain('5BBF');
    expect(codesOf(e, `${ROWS_89A}.0.NOT89ACountrycode`)).toHaveLength(3);
    expect(codesOf(e, `${ROWS_89A}.1.NOT89ACountrycode`).sort()).toEqual(['CA', 'UK']);
  });

  it('offers no interest nature while the interest total is negative', () => {
    const e = wholePass({ [`${IOT}.NatofPassThrghIncome`]: -100, [TREATY]: [{}] });
    expect(get(e, `${IOT}.InterestGross`)).toBe(-100);
    expect(codesOf(e, `${TREATY}.0.NatureOfIncome`)).not.toContain('1b');
  });
});

describe('Table 10 save checks', () => {
  it.each(TABLE10_CATEGORIES.map((c) => [c]))('%s: buckets off the expected total fail at the category and each bucket', (c) => {
    const e = wholePass({ [bucket(c, 'Up16Of3To31Of3')]: 1 });
    for (const id of [`ScheduleOS.${c}`, ...TABLE10_BUCKETS.map((b) => bucket(c, b))]) {
      expect(errorText(id, onSave(e, id))).toBe(TABLE10_TEXTS[c]);
    }
    expect(onSave(wholePass({}), `ScheduleOS.${c}`)).toBe('');
  });

  it('warns with the Table 10 note', () => {
    const note = OS_TEXTS.table10Note;
    const cases: Array<[string, unknown, Inputs, string]> = [
      [`${IOT}.LtryPzzlChrgblUs115BB`, 100, { [DOB]: '1970-01-01' }, note],
      [`${IOT}.LtryPzzlChrgblUs115BB`, 100, { [DOB]: '1964-04-01' }, ''],
      [`${IOT}.LtryPzzlChrgblUs115BB`, 100, {}, ''],
      [`${IOT}.DividendOthThan22e`, 100, { [DOB]: '1965-04-02' }, note],
      [`${IOT}.Dividend22f`, 100, { [DOB]: '1965-04-01' }, ''],
      [`${IOT}.IncChrgblUs115BBJ`, 100, {}, note],
      [`${IOT}.IncChrgblUs115BBJ`, 0, {}, ''],
      [`${ROWS_89A}.0.NOT89AAmount`, 100, { [ROWS_89A]: [{ NOT89ACountrycode: 'US' }] }, note.slice(0, -1)],
    ];
    for (const [id, v, inputs, want] of cases) expect(warningText(id, onChange(wholePass(inputs), id, v)), `${id} ${JSON.stringify(inputs)}`).toBe(want);
  });
});

describe('the buy-back loss', () => {
  // The total is computed from the rows of the capital-gains schedule.
  const LOSS = { 'ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls': [{ Rate: 'STL20', Amount: -1000 }] };

  it.each<[string, Inputs, boolean]>([
    ['nothing offered', {}, false],
    ['a 2(22)(f) dividend', { [`${IOT}.Dividend22f`]: 500 }, true],
    ['a 2d amount in a later row', { [ROWS_2D]: [{ SourceDescription: '5BBF', SourceAmount: 0 }, { SourceDescription: '5BBG', SourceAmount: 300 }] }, true],
    ['a 2e amount', { [ROWS_2E]: [{ SourceDescription: 'PTI_5BBF', SourceAmount: 300 }] }, true],
  ])('%s: passes %s', (_, inputs, passes) => {
    const e = wholePass({ ...LOSS, ...inputs });
    const v = onSave(e, 'ScheduleOS.IncChargeable');
    expect(v === '' ? '' : errorText('ScheduleOS.IncChargeable', v)).toBe(passes ? '' : OS_TEXTS.buyBack);
  });

  it('makes the 2(22)(f) dividend required only with a loss', () => {
    const id = `${IOT}.Dividend22f`;
    expect(rule(wholePass(LOSS), id).isMandatory(elem(id, ''))).toBe(true);
    expect(rule(wholePass({}), id).isMandatory(elem(id, ''))).toBe(false);
    expect(onSave(wholePass({}), 'ScheduleOS.IncChargeable')).toBe('');
  });
});

describe('imported returns', () => {
  it('keeps repeated 2d codes and 89A countries and flags the repeat', () => {
    const e = registered();
    const part = {
      ScheduleOS: {
        IncOthThanOwnRaceHorse: {
          OthersGrossDtls: [
            { SourceDescription: '5BBF', SourceAmount: 100 },
            { SourceDescription: '5BBF', SourceAmount: 200 },
          ],
          IncomeNotified89ATypeOS: [
            { NOT89ACountrycode: 'US', NOT89AAmount: 10 },
            { NOT89ACountrycode: 'US', NOT89AAmount: 20 },
          ],
        },
      },
    };
    expect(e.importReturn(JSON.stringify({ ITR: { ITR2: part } }))).toBe('');
    e.triggerAllFormulae();
    expect(get(e, ROWS_2D)).toHaveLength(2);
    expect(get(e, `${IOT}.OthersGross`)).toBe(300);
    expect(get(e, `${IOT}.IncomeNotified89AOS`)).toBe(30);
    const first = `${ROWS_2D}.0.SourceDescription`;
    const repeat = `${ROWS_2D}.1.SourceDescription`;
    expect(onChange(e, first, '5BBF')[0]).toBe('');
    expect(errorText(repeat, onChange(e, repeat, '5BBF'))).toBe(OS_TEXTS.repeated2d);
    expect(errorText(`${ROWS_89A}.1.NOT89ACountrycode`, onChange(e, `${ROWS_89A}.1.NOT89ACountrycode`, 'US'))).toBe(OS_TEXTS.repeated89A);
    const errors = e.validateJSON().map((x) => x.id);
    expect(errors).toContain(repeat);
    expect(errors).not.toContain(first);
  });

  it('stores a text in an amount as 0 and never computes NaN', () => {
    const e = registered();
    const id = `${IOT}.DividendOthThan22e`;
    e.record.setJsonDataByKey(id, 'abc');
    expect(get(e, id)).toBe(0);
    e.record.setJsonDataByKey(`${IOT}.Dividend22e`, 700);
    e.triggerAllFormulae();
    expect(get(e, `${IOT}.DividendGross`)).toBe(700);
    expect(Number.isNaN(get(e, 'ScheduleOS.IncChargeable'))).toBe(false);
  });
});

describe('89A rows', () => {
  it('ask for the country and the amount in their own words', () => {
    const e = registered();
    for (const [cell, text] of [['NOT89ACountrycode', OS_TEXTS.country89A], ['NOT89AAmount', OS_TEXTS.amount89A]]) {
      const id = `${ROWS_89A}.0.${cell}`;
      expect(rule(e, id).isMandatory(elem(id, ''))).toBe(true);
      expect(staticMapITR2.get(getMapKey(id))!.ErrorMessages.basic[0]).toBe(text);
    }
  });
});

describe('a family of HUF', () => {
  it('cannot enter 89A rows, their buckets or the 89A relief', () => {
    const e = wholePass({ 'PartA_GEN1.PersonalInfo.Status': 'H', [ROWS_89A]: [{ NOT89ACountrycode: 'US', NOT89AAmount: 10 }], [`${IOT}.Increliefus89AOS`]: 5 });
    for (const id of [`${ROWS_89A}.0.NOT89AAmount`, `${ROWS_89A}.0.NOT89ACountrycode`, bucket('NOT89A', 'Upto15Of9'), `${IOT}.Increliefus89AOS`]) {
      expect(rule(e, id).isEditable(elem(id, '')), id).toBe(false);
    }
    expect(get(e, `${IOT}.Increliefus89AOS`)).toBe(0);
    expect(get(e, bucket('NOT89A', 'Upto15Of6'))).toBe(10);
  });
});
