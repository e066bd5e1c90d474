import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { KEY_FIELD_TABLES } from '../definition/itr3-definition';
import { wholePassITR3, elem, messageText, ruleOf, typedPassITR3 } from './engine-testing';
import { ITR3_OS_TEXTS } from './other-sources.texts';
import { withFields } from './stand-in-fields';

const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'N' };
const NRI = { [`${FS}.ResidentialStatus`]: 'NRI' };
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const DED = `${IOT}.Deductions`;
const TREATY = `${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;
const HORSE = 'ScheduleOS.IncFromOwnHorse';
const cell = (row: string, key: string) => `ScheduleOS.${row}.DateRange.${key}`;
const GAMES = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((k) => cell('IncFrmOnGames', k));
const AIII = ['Upto15Of6', 'Up16Of6To15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((k) => cell('DividendIncUs115BBDAaiii', k));
const A1I = AIII.map((id) => id.replace('DividendIncUs115BBDAaiii', 'DividendIncUs115BBDA'));
const A89 = AIII.map((id) => id.replace('DividendIncUs115BBDAaiii', 'NOT89A'));

type Inputs = Record<string, unknown>;
const treatyRow = (amount: number, trc: string) => ({
  [TREATY]: [{ DTAAamt: amount, NatureOfIncome: '1ai', CountryCodeExcludingIndia: '2', DTAAarticle: '10', RateAsPerTreaty: 10, TaxRescertifiedFlag: trc, ItemNoincl: '56i', RateAsPerITAct: 20 }],
});

// Each case: inputs and the figures they must give (absent counts as 0).
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['a pass-through loss larger than the other interest', { [`${IOT}.IntrstFrmSavingBank`]: 10000, [`${IOT}.NatofPassThrghIncome`]: -30000 }, {
    [`${IOT}.InterestGross`]: -20000, [`${IOT}.GrossIncChrgblTaxAtAppRate`]: -20000, [`${IOT}.BalanceNoRaceHorse`]: -20000,
    'ScheduleOS.TotOthSrcNoRaceHorse': 0, 'ScheduleOS.IncChargeable': 0,
  }],
  ['family pension 1,00,000, regime questions unanswered', { [`${IOT}.FamilyPension`]: 100000 }, { [`${DED}.DeductionUs57iia`]: 15000, [`${IOT}.BalanceNoRaceHorse`]: 85000 }],
  ['family pension 1,00,000, old regime', { ...OLD, [`${IOT}.FamilyPension`]: 100000 }, { [`${DED}.DeductionUs57iia`]: 15000 }],
  ['family pension 1,00,000, new regime', { ...NEW, [`${IOT}.FamilyPension`]: 100000 }, { [`${DED}.DeductionUs57iia`]: 25000, [`${IOT}.BalanceNoRaceHorse`]: 75000 }],
  ['family pension 30,000, old regime', { ...OLD, [`${IOT}.FamilyPension`]: 30000 }, { [`${DED}.DeductionUs57iia`]: 10000 }],
  ['family pension 30,000, new regime', { ...NEW, [`${IOT}.FamilyPension`]: 30000 }, { [`${DED}.DeductionUs57iia`]: 10000 }],
  // Amounts kept from before the status turned to a family.
  ['a family keeps no 89A amounts outside the country rows', {
    [`${IOT}.IncomeNotifiedOther89AOS`]: 5000, [`${IOT}.IncomeNotifiedPrYr89AOS`]: 7000, 'PartA_GEN1.PersonalInfo.Status': 'H',
  }, { [`${IOT}.IncomeNotifiedOther89AOS`]: 0, [`${IOT}.IncomeNotifiedPrYr89AOS`]: 0, [`${IOT}.AnyOtherIncome`]: 0 }],
  ['an individual keeps them', { [`${IOT}.IncomeNotifiedOther89AOS`]: 5000, [`${IOT}.IncomeNotifiedPrYr89AOS`]: 7000 }, { [`${IOT}.AnyOtherIncome`]: 12000 }],
  ['a race-horse loss leaves the head total alone', { [`${IOT}.IntrstFrmOthers`]: 40000, [`${HORSE}.Receipts`]: 10000, [`${HORSE}.DeductSec57`]: 30000 }, {
    [`${HORSE}.BalanceOwnRaceHorse`]: -20000, 'ScheduleOS.IncChargeable': 40000,
  }],
  ['a non-resident treaty row without a certificate stays at normal rates', { ...NRI, [`${IOT}.DividendOthThan22e`]: 100000, ...treatyRow(40000, 'N') }, {
    [`${TREATY}.0.ApplicableRate`]: 0, [`${IOT}.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs`]: 0, [`${IOT}.IncChargeableSpecialRates`]: 0,
    [`${IOT}.BalanceNoRaceHorse`]: 100000, 'ScheduleOS.IncChargeable': 100000,
  }],
  ['with a certificate the row moves to special rates', { ...NRI, [`${IOT}.DividendOthThan22e`]: 100000, ...treatyRow(40000, 'Y') }, {
    [`${TREATY}.0.ApplicableRate`]: 10, [`${IOT}.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs`]: 40000, [`${IOT}.IncChargeableSpecialRates`]: 40000,
    [`${IOT}.BalanceNoRaceHorse`]: 60000, 'ScheduleOS.IncChargeable': 100000,
  }],
  ['online games of 50,000 go to the first period', { [`${IOT}.IncChrgblUs115BBJ`]: 50000 }, { [GAMES[0]]: 50000 }],
  ['1a(iii) of 10,000 with 4,000 in the last period', { [`${IOT}.Dividend22f`]: 10000, [AIII[4]]: 4000 }, { [AIII[0]]: 6000 }],
];

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, ids: readonly string[]) => Object.fromEntries(ids.map((id) => [id, Number(read(e, id) ?? 0)]));
/** Every computed amount of the schedule, compared between live and whole recomputation. */
const OS_AMOUNTS = [...KEY_FIELD_TABLES.ScheduleOS.entries()]
  .filter(([id, m]) => (m.DataType === 'integer' || m.DataType === 'number') && !id.includes('NRIDTAADtlsSchOS') && !/\.(IncomeNotified89ATypeOS|OthersIncDtls|OthersGrossDtls|PTIOthersGrossDtls|TaxAccmltdBalRecPFDtls)\./.test(id))
  .map(([id]) => id);

const save = (e: FormEngine, id: string) => messageText(ruleOf(e, id).saveValidation(elem(id, read(e, id) ?? 0)));
const change = (e: FormEngine, id: string, v: unknown) =>
  ruleOf(e, id).changeValidation(elem(id, v)).slice(0, 2).filter(Boolean).map((k) => messageText(String(k)));

describe('ITR-3 Schedule OS on the shared other-sources rules', () => {
  it('holds its 181 fields', () => {
    expect(KEY_FIELD_TABLES.ScheduleOS.size).toBe(181);
  });

  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), Object.keys(want))).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same schedule', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, Object.keys(want))).toEqual(want);
    const live = figures(e, OS_AMOUNTS);
    e.triggerAllFormulae();
    expect(figures(e, OS_AMOUNTS)).toEqual(live);
  });

  it('no longer offers interest as a treaty nature once 1b is negative', () => {
    const e = wholePassITR3({ [`${IOT}.NatofPassThrghIncome`]: -30000, ...treatyRow(0, '') });
    expect(e.getEnum(`${TREATY}.0.NatureOfIncome`)).not.toContain('1b');
    const plus = wholePassITR3({ [`${IOT}.IntrstFrmOthers`]: 30000, ...treatyRow(0, '') });
    expect(plus.getEnum(`${TREATY}.0.NatureOfIncome`)).toContain('1b');
  });

  it('refuses an interest claim above a fifth of the dividends', () => {
    const e = wholePassITR3({ [`${IOT}.DividendOthThan22e`]: 100000 });
    expect(change(e, `${DED}.UsrIntExp57`, 25000)).toContain(ITR3_OS_TEXTS.interestClaim);
    expect(change(e, `${DED}.UsrIntExp57`, 15000)).toEqual([]);
  });

  it.each([
    ['a base of 50,000', 50000, 10000],
    ['a base of 2,00,000', 200000, 15000],
  ])('limits the 57(1) interest on %s once the schedule opens', (_name, base, want) => {
    const e = wholePassITR3({ [`${IOT}.DividendOthThan22e`]: 100000, [`${DED}.UsrIntExp57`]: 15000 });
    // The totals other schedules compute, set directly.
    withFields(e, {
      'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses': 100000,
      'PartB_TI.GrossTotalIncome': base + 30000, 'PartB_TI.DeductionsUndSchVIADtl.TotDeductUndSchVIA': 30000,
    });
    expect(read(e, `${DED}.IntExp57`) ?? 0).toBe(0);
    e.initFunction('ScheduleOS');
    expect(read(e, `${DED}.IntExp57`)).toBe(want);
    expect(read(e, `${DED}.TotDeductions`)).toBe(want);
    const live = figures(e, OS_AMOUNTS);
    e.triggerAllFormulae();
    e.initFunction('ScheduleOS');
    expect(figures(e, OS_AMOUNTS)).toEqual(live);
  });

  it("closes a family's 89A entries and relief", () => {
    const e = wholePassITR3({ 'PartA_GEN1.PersonalInfo.Status': 'H' });
    for (const id of [`${IOT}.IncomeNotifiedOther89AOS`, `${IOT}.IncomeNotifiedPrYr89AOS`, `${IOT}.Increliefus89AOS`, `${IOT}.IncomeNotified89ATypeOS`]) {
      expect(ruleOf(e, id).isEditable(elem(id)), id).toBe(false);
    }
    expect(ruleOf(wholePassITR3({}), `${IOT}.IncomeNotifiedOther89AOS`).isEditable(elem('x'))).toBe(true);
  });

  it('refuses the second of two 1a(i) treaty rows of 30,000 against 50,000', () => {
    const row = { DTAAamt: 30000, NatureOfIncome: '1ai', ItemNoincl: '56i', CountryCodeExcludingIndia: '2', TaxRescertifiedFlag: 'Y' };
    const e = wholePassITR3({ ...NRI, [`${IOT}.DividendOthThan22e`]: 50000, [TREATY]: [row, { ...row, DTAAamt: 0 }] });
    expect(change(e, `${TREATY}.1.DTAAamt`, 30000)).toContain(ITR3_OS_TEXTS.treatyAmount);
    expect(change(e, `${TREATY}.1.DTAAamt`, 20000)).toEqual([]);
  });

  it('warns a resident who fills a treaty row', () => {
    const e = wholePassITR3({ [`${IOT}.DividendOthThan22e`]: 50000, ...treatyRow(0, '') });
    expect(change(e, `${TREATY}.0.DTAAamt`, 10000)).toContain(ITR3_OS_TEXTS.residentTreaty);
  });

  it('keeps a split of the online-game winnings; a change of the winnings moves into the first period, a first period typed out of balance fails the row', () => {
    const e = typedPassITR3({ [`${IOT}.IncChrgblUs115BBJ`]: 50000 });
    expect(read(e, GAMES[0])).toBe(50000);
    e.change(GAMES[3], 20000);
    expect(read(e, GAMES[0])).toBe(30000);
    e.change(GAMES[0], 30000);
    expect(save(e, GAMES[0])).toBe('');
    // A whole recomputation (a resumed draft) keeps the user's split.
    e.triggerAllFormulae();
    expect(read(e, GAMES[0])).toBe(30000);
    e.change(`${IOT}.IncChrgblUs115BBJ`, 60000);
    expect(read(e, GAMES[0])).toBe(40000);
    expect(save(e, GAMES[0])).toBe('');
    e.change(GAMES[0], 30000);
    const text = 'Income from online games must be equal to 2a(ii) of Schedule OS Less DTAA 115BBJ respectively in Schedule OS';
    for (const id of GAMES) expect(save(e, id)).toBe(text);
    expect(save(e, 'ScheduleOS.IncFrmOnGames')).toBe(
      'Please enter the quarterly accrual/ receipt of incomes correctly for Income by way of winnings from online games u/s 115BBJ',
    );
    e.change(GAMES[0], 40000);
    expect(save(e, GAMES[0])).toBe('');
  });

  it.each([
    ['1a(ii) of 3,000: the target is 95,000', 3000, 95000],
    ['1a(ii) of 10,000: the target is 1,00,000', 10000, 100000],
  ])('dividend row of 1a(i) 1,00,000 with interest 8,000, %s', (_name, div22e, target) => {
    const e = wholePassITR3({ [`${IOT}.DividendOthThan22e`]: 100000, [`${IOT}.Dividend22e`]: div22e, [`${DED}.IntExp57`]: 8000 });
    e.change(A1I[0], target);
    expect(save(e, A1I[0])).toBe('');
    e.change(A1I[0], target + 1);
    expect(save(e, A1I[2])).toMatch(/^The quarterly break up of Dividend Income should be equal to \[1a\(i\)/);
  });

  it('passes the 89A row at zero when the relief takes the whole income', () => {
    const e = wholePassITR3({ [`${IOT}.IncomeNotified89ATypeOS`]: [{ NOT89ACountrycode: 'US', NOT89AAmount: 20000 }], [`${IOT}.Increliefus89AOS`]: 20000 });
    for (const id of A89) expect(save(e, id)).toBe('');
    e.change(A89[1], 1);
    expect(save(e, A89[0])).toMatch(/^The quarterly break up of Income from retirement benefit account/);
  });

  it('words the section rows with a doubled blank in one cell only', () => {
    const e = wholePassITR3({ [`${IOT}.OthersGrossDtls`]: [{ SourceDescription: '5A1aA', SourceAmount: 1000 }], ...NRI });
    const row = (k: string) => cell('DividendIncUs115A1aA', k);
    expect(save(e, row('Up16Of9To15Of12'))).toContain('Less DTAA  subject');
    expect(save(e, row('Upto15Of9'))).toContain('Less DTAA subject');
  });
});
