import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LOSS_TEXTS as T } from '../../definition/messages-losses';
import { english, typedPassITR2, onChange, onSave, registerITR2, ruleOf, elem, wholePassITR2, type Inputs } from '../engine-testing';
import { BFLA_EDIT, BFLA_SET, BFLA_TOTAL, bfla, cflSummary, cflYearCell, cflYearDate, CYLA_EDIT, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, cyla } from './ids';

const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.OptOutNewTaxRegime`]: 'Y' };
const NEW = { [`${FS}.OptOutNewTaxRegime`]: 'N' };
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const salaryOf = (gross: number) => ({
  'ScheduleS.Salaries': [{ NameOfEmployer: 'A', NatureOfEmployment: 'OTH', Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: gross }] } } }],
});
const letOutWithInterest = (interest: number) => ({
  'ScheduleHP.PropertyDetails': [{
    IfLetOut: 'L', PropCoOwnedFlg: 'NO', TenantDetails: [{ NameofTenant: 'Tenant' }],
    // Income 100000 less 30 % and the interest.
    Rentdetails: { AnnualLetableValue: 100000, Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: interest + 70000 }] } },
  }],
});
/** An other-source loss of 6000 at normal rates, and race-horse income of `horse`. */
const otherSourceLoss = (horse: number) => ({
  [`${IOT}.RentFromMachPlantBldgs`]: 1000, [`${IOT}.Deductions.Depreciation`]: 7000,
  'ScheduleOS.IncFromOwnHorse.Receipts': horse,
});
// Pass-through gains stand in for the items of a rate class.
const PASS_THROUGH: Record<string, string> = {
  InStcg30Per: 'ScheduleCGFor23.ShortTermCapGainFor23.PassThrIncNatureSTCG30Per',
  InStcg20Per: 'ScheduleCGFor23.ShortTermCapGainFor23.PassThrIncNatureSTCG20Per',
  InLtcg12_5Per: 'ScheduleCGFor23.LongTermCapGain23.PassThrIncNatureLTCG12_5Per',
};
const gain = (row: string, v: number) => ({ [PASS_THROUGH[row]]: v });
const year = (row: string, cells: Partial<Record<'hp' | 'st' | 'lt' | 'horse', number>>, date = '2019-07-31') => ({
  ...Object.fromEntries(Object.entries(cells).map(([k, v]) => [cflYearCell(row, k as 'hp'), v])),
  [cflYearDate(row)]: date,
});

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const n = (e: FormEngine, id: string) => Number(get(e, id) ?? 0);
const PAGES = ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];

function whole(inputs: Inputs): FormEngine {
  const e = wholePassITR2(inputs);
  for (const p of PAGES) e.initFunction(p);
  return e;
}

/** The inputs typed one by one, then the pages' start hooks. */
function live(inputs: Inputs): FormEngine {
  const e = typedPassITR2(inputs);
  for (const p of PAGES) e.initFunction(p);
  return e;
}

const salary = (e: FormEngine) => n(e, 'ScheduleS.TotIncUnderHeadSalaries');

const CASES: Record<string, Inputs> = {
  'house loss 300000, old regime': { ...OLD, ...salaryOf(1000000), ...letOutWithInterest(300000) },
  'house loss 300000, new regime': { ...NEW, ...salaryOf(1000000), ...letOutWithInterest(300000) },
  'other-source loss with race horses': { ...OLD, ...salaryOf(500000), ...otherSourceLoss(2000) },
  'brought-forward long-term loss': { ...OLD, ...gain('InStcg30Per', 100), ...gain('InLtcg12_5Per', 30), ...year('LossCFFromPrev7thYearFromAY', { lt: 500 }) },
  'brought-forward short-term loss': {
    ...OLD, ...gain('InStcg30Per', 100), ...gain('InLtcg12_5Per', 80),
    ...year('LossCFFromPrev7thYearFromAY', { st: 150 }),
  },
  'lapsing years': {
    ...OLD, ...year('LossCFFromPrev8thYearFromAY', { hp: 700 }, '2018-07-31'), ...year('LossCFFromPrev4thYearFromAY', { horse: 40 }, '2022-07-31'),
    ...year('LossCFFromPrev2ndYearFromAY', { hp: 50, horse: 10 }, '2024-07-31'),
  },
};

describe('ITR-2 Schedules CYLA, BFLA and CFL', () => {
  it('sets 200000 of a 300000 house loss off against salary in the old regime and carries 100000 forward', () => {
    const e = whole(CASES['house loss 300000, old regime']);
    expect(n(e, CYLA_TOTALS.houseLoss)).toBe(300000);
    expect(n(e, cyla('Salary', CYLA_HOUSE))).toBe(200000);
    expect(n(e, cyla('Salary', 'IncOfCurYrAfterSetOff'))).toBe(salary(e) - 200000);
    expect(n(e, CYLA_TOTALS.houseLeft)).toBe(100000);
    expect(n(e, cflSummary('CurrentAYloss', 'hp'))).toBe(100000);
    expect(n(e, cflSummary('TotalLossCFSummary', 'hp'))).toBe(100000);
    expect(n(e, bfla('Salary', 'IncOfCurYrAfterSetOffBFLosses'))).toBe(salary(e) - 200000);
  });

  it('sets off and carries nothing of a house loss in the new regime', () => {
    const e = whole(CASES['house loss 300000, new regime']);
    expect(n(e, cyla('Salary', CYLA_HOUSE))).toBe(0);
    expect(n(e, CYLA_TOTALS.houseSetOff)).toBe(0);
    expect(n(e, CYLA_TOTALS.houseLeft)).toBe(0);
    expect(n(e, cflSummary('TotalLossCFSummary', 'hp'))).toBe(0);
  });

  it('sets the other-source loss off against race-horse income before salary', () => {
    const e = whole(CASES['other-source loss with race horses']);
    const loss = n(e, CYLA_TOTALS.otherSourceLoss);
    expect(loss).toBeGreaterThan(2000);
    expect(n(e, cyla('OthSrcRaceHorse', CYLA_OS))).toBe(2000);
    expect(n(e, cyla('Salary', CYLA_OS))).toBe(loss - 2000);
    expect(n(e, CYLA_TOTALS.otherSourceLeft)).toBe(0);
  });

  it('never sets a brought-forward long-term loss off against short-term gains', () => {
    const e = whole(CASES['brought-forward long-term loss']);
    expect(n(e, bfla('STCG30Per', BFLA_SET))).toBe(0);
    expect(n(e, bfla('LTCG12_5Per', BFLA_SET))).toBe(30);
    expect(n(e, cflSummary('AdjTotBFLossInBFLA', 'lt'))).toBe(30);
    expect(n(e, cflSummary('TotalLossCFSummary', 'lt'))).toBe(470);
    // Short-term income stays and the long-term loss is unabsorbed: nothing more could be set off.
    expect(onSave(e, BFLA_TOTAL)).toBe('');
  });

  it('sets a brought-forward short-term loss off against short-term gains, then 12.5 % long-term gains', () => {
    const e = whole(CASES['brought-forward short-term loss']);
    expect([n(e, bfla('STCG30Per', BFLA_SET)), n(e, bfla('LTCG12_5Per', BFLA_SET))]).toEqual([100, 50]);
    expect(n(e, cflSummary('AdjTotBFLossInBFLA', 'st'))).toBe(150);
    expect(n(e, BFLA_TOTAL)).toBe(150);
    expect(n(e, 'ScheduleBFLA.IncomeOfCurrYrAftCYLABFLA')).toBe(30);
  });

  it('lets a 2018-19 loss and a 2022-23 race-horse loss not used this year lapse', () => {
    const e = whole(CASES['lapsing years']);
    expect(n(e, cflSummary('TotalOfBFLossesEarlierYrs', 'hp'))).toBe(750);
    expect(n(e, cflSummary('TotalLossCFSummary', 'hp'))).toBe(50);
    expect(n(e, cflSummary('TotalOfBFLossesEarlierYrs', 'horse'))).toBe(50);
    expect(n(e, cflSummary('TotalLossCFSummary', 'horse'))).toBe(10);
  });

  for (const [name, inputs] of Object.entries(CASES)) {
    it(`gives the same schedules live as in a whole pass: ${name}`, () => {
      const [a, b] = [whole(inputs), live(inputs)];
      for (const part of ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL']) expect(get(b, part)).toEqual(get(a, part));
    });
  }

  it('raises the 57(1) recomputation when the other-source income after set-off moves', () => {
    const e = whole({ ...OLD, [`${IOT}.IntrstFrmSavingBank`]: 5000 });
    e.globalVariables.set('recomputeOS3c', false);
    e.change(`${IOT}.IntrstFrmSavingBank`, 9000);
    expect(n(e, bfla('OthSrcExclRaceHorse', 'IncOfCurYrAfterSetOffBFLosses'))).toBe(9000);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(true);
  });
});

describe('ITR-2 set-off edit mode', () => {
  const base = CASES['house loss 300000, old regime'];

  it('keeps typed cells in edit mode and recomputes them on going back to "N"', () => {
    const e = whole({ ...base, [CYLA_EDIT]: 'Y' });
    expect(ruleOf(e, cyla('Salary', CYLA_HOUSE)).isEditable(elem(cyla('Salary', CYLA_HOUSE)))).toBe(true);
    e.change(cyla('Salary', CYLA_HOUSE), 150000);
    expect(n(e, cyla('Salary', CYLA_HOUSE))).toBe(150000);
    expect(n(e, CYLA_TOTALS.houseSetOff)).toBe(150000);
    expect(n(e, CYLA_TOTALS.houseLeft)).toBe(150000);
    expect(n(e, cflSummary('TotalLossCFSummary', 'hp'))).toBe(150000);
    // Less than could be set off, with income left: carry forward may not be allowed.
    expect(onSave(e, CYLA_TOTALS.houseSetOff)).toBe(T.mayNotCarry);
    expect(onChange(e, CYLA_TOTALS.houseLeft, 150000)[0]).toBe(T.notCarried);
    e.change(CYLA_EDIT, 'N');
    expect(n(e, cyla('Salary', CYLA_HOUSE))).toBe(200000);
    expect(n(e, cflSummary('TotalLossCFSummary', 'hp'))).toBe(100000);
    expect(ruleOf(e, cyla('Salary', CYLA_HOUSE)).isEditable(elem(cyla('Salary', CYLA_HOUSE)))).toBe(false);
  });

  it('refuses a typed set-off above what is available, keeping everything else', () => {
    const e = whole({ ...base, [CYLA_EDIT]: 'Y' });
    const before = structuredClone(get(e, 'ScheduleCYLA'));
    expect(onChange(e, cyla('Salary', CYLA_HOUSE), 400000)[0]).toBe(T.exceeds);
    expect(onChange(e, cyla('HP', CYLA_OS), 5)[0]).toBe(T.exceeds);
    expect(get(e, 'ScheduleCYLA')).toEqual(before);
  });

  it('reports a house set-off in the new regime and a total above the limit', () => {
    const e = whole({ ...CASES['house loss 300000, new regime'], [CYLA_EDIT]: 'Y' });
    expect(onChange(e, cyla('Salary', CYLA_HOUSE), 1000)[0]).toBe(T.newRegimeHouse);
    const old = whole({ ...base, [CYLA_EDIT]: 'Y' });
    expect(onChange(old, CYLA_TOTALS.houseSetOff, 250000)[0]).toBe(T.houseLimit);
    const small = whole({ ...OLD, ...salaryOf(1000000), ...letOutWithInterest(100000), [CYLA_EDIT]: 'Y' });
    expect(onChange(small, CYLA_TOTALS.houseSetOff, 150000)[0]).toBe(T.totalAboveLoss);
  });

  it('wants the other-source loss spent on other-source income first', () => {
    const e = whole({ ...CASES['other-source loss with race horses'], [CYLA_EDIT]: 'Y' });
    const loss = n(e, CYLA_TOTALS.otherSourceLoss);
    e.change(cyla('OthSrcRaceHorse', CYLA_OS), 0);
    e.change(cyla('Salary', CYLA_OS), loss);
    expect(onSave(e, cyla('Salary', CYLA_OS))).toBe(T.otherSourceLossFirst);
    expect(onChange(e, CYLA_TOTALS.otherSourceSetOff, loss + 1)[0]).toBe(T.totalAboveLoss);
  });

  it('checks typed brought-forward set-offs', () => {
    const e = whole({ ...CASES['brought-forward long-term loss'], [BFLA_EDIT]: 'Y' });
    expect(onChange(e, bfla('LTCG12_5Per', BFLA_SET), 31)[0]).toBe(T.aboveIncome);
    expect(onChange(e, bfla('STCG30Per', BFLA_SET), 50)[0]).toBe(T.longOnly);
    expect(onChange(e, bfla('STCGDTAARate', BFLA_SET), 0)[0]).toBe('');
    e.change(bfla('LTCG12_5Per', BFLA_SET), 10);
    expect(n(e, cflSummary('AdjTotBFLossInBFLA', 'lt'))).toBe(10);
    expect(onSave(e, BFLA_TOTAL)).toBe(T.mayNotCarry);
    e.change(bfla('STCG30Per', BFLA_SET), 100);
    e.change(bfla('LTCG12_5Per', BFLA_SET), 30);
    // 100 + 30 is within the 500 brought forward, but short-term gains took long-term loss.
    expect(onSave(e, bfla('STCG30Per', BFLA_SET))).toBe(T.longOnly);
  });
});

describe('ITR-2 Schedule CFL dates', () => {
  const row = 'LossCFFromPrev7thYearFromAY';
  it('wants a date with a loss and losses with a date', () => {
    const e = whole({ [cflYearCell(row, 'hp')]: 100 });
    expect(ruleOf(e, cflYearDate(row)).isMandatory(elem(cflYearDate(row)))).toBe(true);
    const d = whole({ [cflYearDate(row)]: '2019-08-01' });
    expect(ruleOf(d, cflYearCell(row, 'st')).isMandatory(elem(cflYearCell(row, 'st')))).toBe(true);
    expect(ruleOf(whole({}), cflYearDate(row)).isMandatory(elem(cflYearDate(row)))).toBe(false);
  });
  const dates: Array<[string, string]> = [['2019-03-31', T.dateBeforeYear], ['2019-04-01', ''], ['2026-07-15', ''], ['2026-07-16', T.dateAfterToday]];
  for (const [date, want] of dates) {
    it(`answers "${want}" for ${date}`, () => expect(english(ruleOf(whole({}), cflYearDate(row)).changeValidation(elem(cflYearDate(row), date))[0])).toBe(want));
  }
});

describe('ITR-2 losses export and import', () => {
  const PARTS = ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];
  const roundTrip = (e: FormEngine) => {
    const out = JSON.parse(e.exportReturn()).ITR.ITR2;
    const again = registerITR2('2026-07-15');
    expect(again.importReturn(e.exportReturn())).toBe('');
    again.triggerAllFormulae();
    return [out, JSON.parse(again.exportReturn()).ITR.ITR2];
  };

  it('keeps the schedules, in their key order, through an export and import', () => {
    const [out, back] = roundTrip(whole({ ...CASES['brought-forward short-term loss'], ...CASES['house loss 300000, old regime'] }));
    expect(out.ScheduleCYLA.Salary.IncCYLA.HPlossCurYrSetoff).toBe(200000);
    for (const part of PARTS) expect(JSON.stringify(back[part])).toBe(JSON.stringify(out[part]));
  });

  it('keeps typed set-offs of a return in edit mode', () => {
    const e = whole({ ...CASES['house loss 300000, old regime'], [CYLA_EDIT]: 'Y' });
    e.change(cyla('Salary', CYLA_HOUSE), 120000);
    const [out, back] = roundTrip(e);
    expect(back.ScheduleCYLA.Salary.IncCYLA.HPlossCurYrSetoff).toBe(120000);
    for (const part of PARTS) expect(JSON.stringify(back[part])).toBe(JSON.stringify(out[part]));
  });
});
