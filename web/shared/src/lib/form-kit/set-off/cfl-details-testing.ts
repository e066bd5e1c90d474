// The cases of Schedule CFL's "Show Details" each form runs through its own
// registered rules: what is left of each earlier year's loss after this year's
// set-off, the oldest year used first; the year's own losses; the years not
// shown because what is left of them lapses.
import { describe, expect, it } from 'vitest';
import { CG_SHORT_LEFT, HEAD_SOURCES, capitalGainSource } from '../../schedules/losses/ids';
import { CURRENT, cflDetailCells, type CflDetailsForm } from './cfl-details';
import { computed, earlierInputs, n, type CaseKind, type SetOffCase, type SetOffCasesForm } from './set-off-cases-testing';

export interface CflDetailsCasesForm extends SetOffCasesForm {
  details: CflDetailsForm<string>;
}

const S = HEAD_SOURCES;
type Year = keyof NonNullable<SetOffCase['earlier']> | typeof CURRENT;

interface DetailCase {
  heads: SetOffCase['heads'];
  earlier: SetOffCase['earlier'];
  /** What each year's cell of a kind shows. */
  expect: ReadonlyArray<[Year, CaseKind, number]>;
}

const CASES: ReadonlyArray<[string, DetailCase]> = [
  ['a house loss of 2018-19 and one of 2019-20, 30,000 used: the older pays, 2019-20 shows all of its 50,000', {
    heads: { [S.houseProperty]: 30000 }, earlier: { '2018-19': { hp: 100000 }, '2019-20': { hp: 50000 } },
    expect: [['2019-20', 'hp', 50000]],
  }],
  ['the same with 1,20,000 used: 2018-19 is spent and 2019-20 shows 30,000', {
    heads: { [S.houseProperty]: 120000 }, earlier: { '2018-19': { hp: 100000 }, '2019-20': { hp: 50000 } },
    expect: [['2019-20', 'hp', 30000]],
  }],
  ['a short-term loss used across years, oldest first', {
    heads: { [capitalGainSource('STCG30Per')!]: 150 }, earlier: { '2019-20': { st: 100 }, '2024-25': { st: 80 } },
    expect: [['2019-20', 'st', 0], ['2024-25', 'st', 30]],
  }],
  ['a race-horse loss: the lapsing 2022-23 pays first, then 2023-24, and 2024-25 is untouched', {
    heads: { [S.raceHorses]: 50 }, earlier: { '2022-23': { horse: 40 }, '2023-24': { horse: 30 }, '2024-25': { horse: 10 } },
    expect: [['2023-24', 'horse', 20], ['2024-25', 'horse', 10]],
  }],
  ['nothing used: every year shows its whole loss', {
    heads: {}, earlier: { '2019-20': { hp: 700, lt: 90 }, '2024-25': { st: 5, horse: 6 } },
    expect: [['2019-20', 'hp', 700], ['2019-20', 'lt', 90], ['2024-25', 'st', 5], ['2024-25', 'horse', 6]],
  }],
  ["the year's own row repeats the losses carried from this year", {
    heads: { [S.salary]: 1000000, [S.houseProperty]: -300000, [CG_SHORT_LEFT[1]]: 20000, [S.raceHorses]: -500 }, earlier: {},
    expect: [[CURRENT, 'hp', 100000], [CURRENT, 'st', 20000], [CURRENT, 'lt', 0], [CURRENT, 'horse', 500]],
  }],
];

export function cflDetailsSpecs(f: CflDetailsCasesForm): void {
  const cells = cflDetailCells(f.details);
  const cellOf = (year: string, kind: string) => cells.find((c) => c.year === year && c.kind === kind)?.id;

  describe(`${f.name} Schedule CFL's "Show Details"`, () => {
    it.each(CASES)('%s', (_, c) => {
      const e = computed(f, { ...f.regime.old, ...c.heads, ...earlierInputs(f, c.earlier) });
      const shown = Object.fromEntries(c.expect.map(([y, k]) => [`${y} ${k}`, n(e, cellOf(y, k)!)]));
      expect(shown).toEqual(Object.fromEntries(c.expect.map(([y, k, v]) => [`${y} ${k}`, v])));
    });

    it('shows no cell for the oldest year of a kind that lapses, and one for the years after it', () => {
      const has = (y: string, k: string) => cellOf(y, k) !== undefined;
      expect(['hp', 'st', 'lt'].map((k) => has('2018-19', k))).toEqual([false, false, false]);
      expect(['hp', 'st', 'lt'].map((k) => has('2019-20', k))).toEqual([true, true, true]);
      expect([has('2022-23', 'horse'), has('2023-24', 'horse'), has('2019-20', 'horse')]).toEqual([false, true, false]);
      expect(['hp', 'st', 'lt', 'horse'].map((k) => has(CURRENT, k))).toEqual([true, true, true, true]);
    });
  });
}
