// The cases each form with Schedules CYLA, BFLA and CFL runs through its own
// registered rules: the heads' results are set directly (their schedules'
// formulas stood down) and the three schedules computed from them. Figures
// follow the Act: a current-year loss goes to the other heads in the form's
// order, the house-property loss at most 2,00,000 of it (s. 71(3A)) and not
// at all under the new regime; a capital loss reaches no other head (s. 71(3));
// a brought-forward loss reaches only its own head (ss. 71B, 74A), a long-term
// one long-term gains only, a short-term one any gain (s. 74); a loss of the
// eighth earlier year (the fourth for race horses) lapses when not used.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import {
  BFLA_EDIT, BFLA_SET, BFLA_TOTAL, CG_LONG_LEFT, CG_SHORT_LEFT, COMMON_CFL_CELLS, CYLA_EDIT, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, HEAD_SOURCES, bfla,
  capitalGainSource, cflSummaryId, cflYearId, cyla, type CflSummaryRow,
} from '../../schedules/losses/ids';
import { elem, ruleOf, standIn, type Inputs } from '../engine-testing';

type Kind = keyof typeof COMMON_CFL_CELLS;
/** The earlier years the cases use. */
export type CaseYear = '2018-19' | '2019-20' | '2022-23' | '2023-24' | '2024-25';

export type CaseKind = Kind;

export interface SetOffCasesForm {
  name: string;
  /** A freshly registered engine of the form, today being `today`. */
  register(today: string): FormEngine;
  /** The filing-status answers of the old and of the new regime. */
  regime: { old: Inputs; new: Inputs };
  /** The form's CFL row of an earlier year. */
  yearRow(year: CaseYear): string;
  /** Sections of filing (`ReturnFileSec`) under which the year's own losses are typed, not computed. */
  typedLossSections: readonly string[];
}

const S = HEAD_SOURCES;
const CG = (row: string) => capitalGainSource(row)!;
const SHORT_LEFT_30 = CG_SHORT_LEFT[1];
const LONG_LEFT_12_5 = CG_LONG_LEFT[0];
/** Every figure a case may set directly. */
const HEAD_IDS = [...Object.values(S), ...['STCG30Per', 'LTCG12_5Per'].map(CG), ...CG_SHORT_LEFT, ...CG_LONG_LEFT];
const RETURN_SEC = 'PartA_GEN1.FilingStatus.ReturnFileSec';
/** The day the cases are typed on. */
export const TODAY = '2026-07-15';
const summary = (row: CflSummaryRow, k: Kind) => cflSummaryId(row, COMMON_CFL_CELLS[k]);

export interface SetOffCase {
  regime: 'old' | 'new';
  /** The heads' results, and the answers and cells typed. */
  heads: Inputs;
  earlier?: Partial<Record<CaseYear, Partial<Record<Kind, number>>>>;
  /** Expected cells by id. */
  expect: Record<string, number>;
}

const CASES: ReadonlyArray<[string, SetOffCase]> = [
  ['a house loss of 3,00,000 under the old regime: 2,00,000 against salary, 1,00,000 carried forward', {
    regime: 'old', heads: { [S.salary]: 1000000, [S.houseProperty]: -300000 },
    expect: {
      [CYLA_TOTALS.houseLoss]: 300000, [cyla('Salary', CYLA_HOUSE)]: 200000, [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 800000,
      [CYLA_TOTALS.houseSetOff]: 200000, [CYLA_TOTALS.houseLeft]: 100000,
      [summary('CurrentAYloss', 'hp')]: 100000, [summary('TotalLossCFSummary', 'hp')]: 100000,
    },
  }],
  ['the 2,00,000 of a house loss spread over salary, then other sources', {
    regime: 'old', heads: { [S.salary]: 150000, [S.otherSources]: 100000, [S.houseProperty]: -300000 },
    expect: {
      [cyla('Salary', CYLA_HOUSE)]: 150000, [cyla('OthSrcExclRaceHorse', CYLA_HOUSE)]: 50000,
      [cyla('OthSrcExclRaceHorse', 'IncOfCurYrAfterSetOff')]: 50000, [CYLA_TOTALS.houseLeft]: 100000,
    },
  }],
  ['a house loss under the new regime: nothing set off against salary', {
    regime: 'new', heads: { [S.salary]: 1000000, [S.houseProperty]: -300000 },
    expect: { [cyla('Salary', CYLA_HOUSE)]: 0, [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 1000000, [CYLA_TOTALS.houseSetOff]: 0 },
  }],
  ['an other-source loss: race-horse income first, then salary', {
    regime: 'old', heads: { [S.salary]: 500000, [S.otherSources]: -6000, [S.raceHorses]: 2000 },
    expect: {
      [CYLA_TOTALS.otherSourceLoss]: 6000, [cyla('OthSrcRaceHorse', CYLA_OS)]: 2000, [cyla('Salary', CYLA_OS)]: 4000,
      [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 496000, [CYLA_TOTALS.otherSourceLeft]: 0,
    },
  }],
  ['an other-source loss larger than the heads: what is left stays (it is not carried forward)', {
    regime: 'old', heads: { [S.salary]: 3000, [S.otherSources]: -6000 },
    expect: { [cyla('Salary', CYLA_OS)]: 3000, [CYLA_TOTALS.otherSourceSetOff]: 3000, [CYLA_TOTALS.otherSourceLeft]: 3000 },
  }],
  ['a house loss reaching a short-term gain when salary is spent', {
    regime: 'old', heads: { [S.salary]: 50000, [CG('STCG30Per')]: 40000, [S.houseProperty]: -100000 },
    expect: {
      [cyla('Salary', CYLA_HOUSE)]: 50000, [cyla('STCG30Per', CYLA_HOUSE)]: 40000,
      [cyla('STCG30Per', 'IncOfCurYrAfterSetOff')]: 0, [CYLA_TOTALS.houseLeft]: 10000, [summary('CurrentAYloss', 'hp')]: 10000,
    },
  }],
  ['a capital loss left in Table E reaches no other head and is carried forward', {
    regime: 'old', heads: { [S.salary]: 500000, [SHORT_LEFT_30]: 20000, [LONG_LEFT_12_5]: 7000 },
    expect: {
      [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 500000, [summary('CurrentAYloss', 'st')]: 20000, [summary('CurrentAYloss', 'lt')]: 7000,
      [summary('TotalLossCFSummary', 'st')]: 20000, [summary('TotalLossCFSummary', 'lt')]: 7000,
    },
  }],
  ['a brought-forward house loss against house income only, the rest carried', {
    regime: 'old', heads: { [S.salary]: 100000, [S.houseProperty]: 30000 }, earlier: { '2019-20': { hp: 50000 } },
    expect: {
      [bfla('HP', BFLA_SET)]: 30000, [bfla('HP', 'IncOfCurYrAfterSetOffBFLosses')]: 0, [bfla('Salary', 'IncOfCurYrAfterSetOffBFLosses')]: 100000,
      [BFLA_TOTAL]: 30000, [summary('TotalOfBFLossesEarlierYrs', 'hp')]: 50000, [summary('AdjTotBFLossInBFLA', 'hp')]: 30000,
      [summary('TotalLossCFSummary', 'hp')]: 20000,
    },
  }],
  ['a brought-forward long-term loss against long-term gains only', {
    regime: 'old', heads: { [CG('STCG30Per')]: 100, [CG('LTCG12_5Per')]: 30 }, earlier: { '2019-20': { lt: 500 } },
    expect: {
      [bfla('STCG30Per', BFLA_SET)]: 0, [bfla('LTCG12_5Per', BFLA_SET)]: 30, [bfla('STCG30Per', 'IncOfCurYrAfterSetOffBFLosses')]: 100,
      [summary('AdjTotBFLossInBFLA', 'lt')]: 30, [summary('TotalLossCFSummary', 'lt')]: 470,
    },
  }],
  ['a brought-forward short-term loss against short-term, then long-term gains', {
    regime: 'old', heads: { [CG('STCG30Per')]: 100, [CG('LTCG12_5Per')]: 80 }, earlier: { '2019-20': { st: 150 } },
    expect: {
      [bfla('STCG30Per', BFLA_SET)]: 100, [bfla('LTCG12_5Per', BFLA_SET)]: 50, [bfla('LTCG12_5Per', 'IncOfCurYrAfterSetOffBFLosses')]: 30,
      [summary('AdjTotBFLossInBFLA', 'st')]: 150, [summary('TotalLossCFSummary', 'st')]: 0,
    },
  }],
  ['a brought-forward race-horse loss against race-horse income only', {
    regime: 'old', heads: { [S.salary]: 100000, [S.raceHorses]: 25 }, earlier: { '2024-25': { horse: 40 } },
    expect: {
      [bfla('OthSrcRaceHorse', BFLA_SET)]: 25, [bfla('Salary', 'IncOfCurYrAfterSetOffBFLosses')]: 100000,
      [summary('AdjTotBFLossInBFLA', 'horse')]: 25, [summary('TotalLossCFSummary', 'horse')]: 15,
    },
  }],
  ['losses of the last year they may be set off in lapse when not used; later ones are carried', {
    regime: 'old', heads: {}, earlier: { '2018-19': { hp: 700 }, '2022-23': { horse: 40 }, '2024-25': { hp: 50, horse: 10 } },
    expect: {
      [summary('TotalOfBFLossesEarlierYrs', 'hp')]: 750, [summary('TotalLossCFSummary', 'hp')]: 50,
      [summary('TotalOfBFLossesEarlierYrs', 'horse')]: 50, [summary('TotalLossCFSummary', 'horse')]: 10,
    },
  }],
  ['a lapsing year used first: nothing of a later year lapses', {
    regime: 'old', heads: { [S.houseProperty]: 900 }, earlier: { '2018-19': { hp: 700 }, '2024-25': { hp: 500 } },
    expect: { [bfla('HP', BFLA_SET)]: 900, [summary('AdjTotBFLossInBFLA', 'hp')]: 900, [summary('TotalLossCFSummary', 'hp')]: 300 },
  }],
  ['CYLA edited: a typed house set-off stays and the totals follow it', {
    regime: 'old', heads: { [S.salary]: 1000000, [S.houseProperty]: -300000, [CYLA_EDIT]: 'Y', [cyla('Salary', CYLA_HOUSE)]: 150000 },
    expect: {
      [cyla('Salary', CYLA_HOUSE)]: 150000, [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 850000, [CYLA_TOTALS.houseSetOff]: 150000,
      [CYLA_TOTALS.houseLeft]: 150000, [summary('CurrentAYloss', 'hp')]: 150000,
    },
  }],
  ['BFLA edited: a typed short-term set-off stays, the house row is still computed', {
    regime: 'old',
    heads: { [S.houseProperty]: 30, [CG('STCG30Per')]: 100, [CG('LTCG12_5Per')]: 80, [BFLA_EDIT]: 'Y', [bfla('STCG30Per', BFLA_SET)]: 60 },
    earlier: { '2019-20': { hp: 50, st: 150 } },
    expect: {
      [bfla('STCG30Per', BFLA_SET)]: 60, [bfla('LTCG12_5Per', BFLA_SET)]: 0, [bfla('HP', BFLA_SET)]: 30, [BFLA_TOTAL]: 90,
      [summary('AdjTotBFLossInBFLA', 'st')]: 60, [summary('TotalLossCFSummary', 'st')]: 90, [summary('TotalLossCFSummary', 'hp')]: 20,
    },
  }],
];

const PAGES = ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];

/** The form's engine with the inputs set directly and the three schedules computed. */
export function computed(f: SetOffCasesForm, inputs: Inputs): FormEngine {
  const engine = f.register(TODAY);
  const like = engine.fields.get(S.houseProperty)!;
  standIn(engine, HEAD_IDS, () => like);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, v);
  engine.triggerAllFormulae();
  for (const p of PAGES) engine.initFunction(p);
  return engine;
}

/** The earlier years' losses as the inputs of their cells. */
export const earlierInputs = (f: SetOffCasesForm, earlier: SetOffCase['earlier'] = {}): Inputs =>
  Object.fromEntries(Object.entries(earlier).flatMap(([year, cells]) =>
    Object.entries(cells).map(([k, v]) => [cflYearId(f.yearRow(year as CaseYear), COMMON_CFL_CELLS[k as Kind]), v])));

export const n = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);

export function setOffCasesSpecs(f: SetOffCasesForm): void {
  describe(`${f.name} Schedules CYLA, BFLA and CFL: the set-off the Act allows`, () => {
    it.each(CASES)('%s', (_, c) => {
      const e = computed(f, { ...f.regime[c.regime], ...c.heads, ...earlierInputs(f, c.earlier) });
      expect(Object.fromEntries(Object.keys(c.expect).map((id) => [id, n(e, id)]))).toEqual(c.expect);
    });

    // The sections differ by form: each form names its own.
    it.each(['11', ...f.typedLossSections])('under section code %s the year\'s own house loss is typed or computed as the form says', (sec) => {
      const typedHere = f.typedLossSections.includes(sec);
      const inputs = { ...f.regime.old, [RETURN_SEC]: sec, [S.salary]: 1000000, [S.houseProperty]: -300000, [summary('CurrentAYloss', 'hp')]: 4000 };
      const e = computed(f, inputs);
      expect(n(e, summary('CurrentAYloss', 'hp'))).toBe(typedHere ? 4000 : 100000);
    });

    // 139(4), 142(1) and 119(2)(b) in both forms; 153C and 139(8A) where the form's own list names them.
    it.each(['12', '13', '14', '16', '17', '20', '21'])('under section code %s the year\'s own losses are typed only where the form lists the section', (sec) => {
      const e = computed(f, { ...f.regime.old, [RETURN_SEC]: sec, [S.salary]: 1000000, [SHORT_LEFT_30]: 20000, [summary('CurrentAYloss', 'st')]: 500 });
      const typed = ['12', '13', '20'].includes(sec) || f.typedLossSections.includes(sec);
      expect([sec, n(e, summary('CurrentAYloss', 'st'))]).toEqual([sec, typed ? 500 : 20000]);
    });

    it("refuses a typed own loss of the year above the computed one, on change and on save", () => {
      const cell = summary('CurrentAYloss', 'st');
      const e = computed(f, { ...f.regime.old, [RETURN_SEC]: f.typedLossSections[0]!, [S.salary]: 1000000, [SHORT_LEFT_30]: 20000 });
      const rule = ruleOf(e, cell);
      expect(rule.changeValidation(elem(cell, 20000))[0]).toBe('');
      expect(rule.changeValidation(elem(cell, 4000))[0]).toBe('');
      expect(rule.changeValidation(elem(cell, 20001))[0]).not.toBe('');
      expect(rule.saveValidation(elem(cell, 20000))).toBe('');
      expect(rule.saveValidation(elem(cell, 20001))).not.toBe('');
    });

    it('holds a typed other-source total to the loss: above it refused on change and on save, below it flagged on save while income is left', () => {
      const cell = CYLA_TOTALS.otherSourceSetOff;
      const e = computed(f, { ...f.regime.old, [CYLA_EDIT]: 'Y', [S.salary]: 500000, [S.otherSources]: -6000 });
      const rule = ruleOf(e, cell);
      expect([6000, 3000, 6001].map((v) => rule.changeValidation(elem(cell, v))[0] !== '')).toEqual([false, false, true]);
      const onSave = [6000, 3000, 6001].map((v) => rule.saveValidation(elem(cell, v)));
      expect(onSave[0]).toBe('');
      expect([onSave[1] !== '', onSave[2] !== '', onSave[1] !== onSave[2]]).toEqual([true, true, true]);
      // With no income left after set-off, less than the loss is all there was room for.
      const spent = computed(f, { ...f.regime.old, [CYLA_EDIT]: 'Y', [S.salary]: 3000, [S.otherSources]: -6000, [cyla('Salary', CYLA_OS)]: 3000 });
      expect(ruleOf(spent, cell).saveValidation(elem(cell, 3000))).toBe('');
    });

    it("asks an earlier year's date of filing once the year holds a loss, refuses one before the year or after today, on change and on save", () => {
      const row = f.yearRow('2019-20');
      const date = cflYearId(row, 'DateOfFiling');
      const empty = computed(f, f.regime.old);
      expect(ruleOf(empty, date).isMandatory(elem(date))).toBe(false);
      const e = computed(f, { ...f.regime.old, [cflYearId(row, COMMON_CFL_CELLS.hp)]: 5000 });
      const rule = ruleOf(e, date);
      expect(rule.isMandatory(elem(date))).toBe(true);
      expect(rule.changeValidation(elem(date, '2019-07-31'))[0]).toBe('');
      expect(rule.changeValidation(elem(date, '2019-03-31'))[0]).not.toBe('');
      expect(rule.changeValidation(elem(date, TODAY))[0]).toBe('');
      expect(rule.changeValidation(elem(date, '2026-07-16'))[0]).not.toBe('');
      expect(rule.changeValidation(elem(date, '2027-01-01'))[0]).not.toBe('');
      expect(rule.saveValidation(elem(date, '2019-07-31'))).toBe('');
      expect(rule.saveValidation(elem(date, '2019-03-31'))).not.toBe('');
      expect(rule.saveValidation(elem(date, '2027-01-01'))).not.toBe('');
    });
  });
}
