import { broughtForwardSetOff, capitalLossesUnspent, commonLossesUsed, earlierPools, poolSetOff, type BroughtForwardStep, type CommonSetOff } from './brought-forward';
import { carryForward, filingDateFault, type CarryForwardParams } from './carry-forward';
import { currentYearSetOff, type CurrentYearParams } from './current-year';

// A return's heads as the individual forms order them; a form with business heads adds its own.
const HEADS = ['Salary', 'HP', 'STCG20', 'STCG30', 'STCGApp', 'STCGTreaty', 'LTCG12_5', 'LTCGTreaty', 'OS', 'Horse', 'OSTreaty'] as const;
type Head = (typeof HEADS)[number];
const CYLA: CurrentYearParams<Head> = {
  otherSourceOrder: ['Horse', 'OSTreaty', 'Salary', 'HP', 'STCG30', 'STCGApp', 'STCG20', 'LTCG12_5', 'STCGTreaty', 'LTCGTreaty'],
  houseOrder: ['Salary', 'OS', 'Horse', 'OSTreaty', 'STCG30', 'STCGApp', 'STCG20', 'LTCG12_5', 'STCGTreaty', 'LTCGTreaty'],
  houseLimit: 200000,
};
type Kind = 'hp' | 'horse' | 'st' | 'lt';
const BFLA: BroughtForwardStep<Head, Kind>[] = [
  { head: 'HP', kinds: ['hp'] },
  { head: 'Horse', kinds: ['horse'] },
  { head: 'STCG30', kinds: ['st'] },
  { head: 'STCGApp', kinds: ['st'] },
  { head: 'STCG20', kinds: ['st'] },
  { head: 'LTCG12_5', kinds: ['lt', 'st'] },
  { head: 'STCGTreaty', kinds: ['st'] },
  { head: 'LTCGTreaty', kinds: ['lt', 'st'] },
];

describe('current-year set-off', () => {
  const cases: Array<{ name: string; income: Partial<Record<Head, number>>; os?: number; hp?: number; old?: boolean; want: Partial<Record<Head, [number, number]>>; left: [number, number] }> = [
    { name: 'a house loss of 300000 in the old regime: 200000 against salary', income: { Salary: 1000000 }, hp: 300000, old: true, want: { Salary: [200000, 0] }, left: [100000, 0] },
    { name: 'the same loss in the new regime: nothing', income: { Salary: 1000000 }, hp: 300000, old: false, want: { Salary: [0, 0] }, left: [0, 0] },
    {
      name: 'an other-source loss reaches race horses and treaty income before salary',
      income: { Salary: 100, Horse: 30, OSTreaty: 20 }, os: 40, want: { Horse: [0, 30], OSTreaty: [0, 10], Salary: [0, 0] }, left: [0, 0],
    },
    {
      name: 'the house loss takes what the other-source loss left of a head',
      income: { Salary: 50, STCG30: 100 }, os: 80, hp: 60, old: true, want: { Salary: [0, 50], STCG30: [60, 30] }, left: [0, 0],
    },
    { name: 'a loss larger than all income remains', income: { HP: 10, Salary: 0 }, os: 25, want: { HP: [0, 10] }, left: [0, 15] },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const r = currentYearSetOff(HEADS, { income: c.income, otherSourceLoss: c.os ?? 0, houseLoss: c.hp ?? 0, houseAllowed: c.old ?? true }, CYLA);
      for (const [h, [house, os]] of Object.entries(c.want) as Array<[Head, [number, number]]>) {
        expect([r.heads[h].house, r.heads[h].otherSource]).toEqual([house, os]);
        expect(r.heads[h].after).toBe(Math.max(0, (c.income[h] ?? 0) - house - os));
      }
      expect([r.houseLeft, r.otherSourceLeft]).toEqual(c.left);
    });
  }

  it('never sets a loss off against its own head and never goes below 0', () => {
    const r = currentYearSetOff(HEADS, { income: { OS: 500, HP: 400 }, otherSourceLoss: 1000, houseLoss: 1000, houseAllowed: true }, CYLA);
    expect(r.heads.OS.otherSource).toBe(0);
    expect(r.heads.HP.house).toBe(0);
    expect(r.heads.OS.house).toBe(500);
    expect(HEADS.every((h) => r.heads[h].after >= 0)).toBe(true);
  });

  it('takes NaN and negative amounts as 0', () => {
    const r = currentYearSetOff(HEADS, { income: { Salary: Number.NaN, HP: -5 }, otherSourceLoss: Number.NaN, houseLoss: -3, houseAllowed: true }, CYLA);
    expect([r.totalHouse, r.totalOtherSource, r.houseLeft, r.otherSourceLeft]).toEqual([0, 0, 0, 0]);
  });
});

describe('brought-forward set-off', () => {
  const pools = (st: number, lt: number, hp = 0, horse = 0): Record<Kind, number> => ({ hp, horse, st, lt });
  it('a long-term loss never reduces short-term gains', () => {
    const r = broughtForwardSetOff(HEADS, { STCG30: 100, STCG20: 100, STCGTreaty: 100, LTCG12_5: 40 }, pools(0, 500), BFLA);
    expect([r.heads.STCG30.setOff, r.heads.STCG20.setOff, r.heads.STCGTreaty.setOff]).toEqual([0, 0, 0]);
    expect(r.heads.LTCG12_5.setOff).toBe(40);
    expect(r.left.lt).toBe(460);
  });
  it('a short-term loss reduces short-term gains first, then 12.5 % long-term gains, then treaty rows', () => {
    const r = broughtForwardSetOff(HEADS, { STCG30: 30, STCGApp: 20, STCG20: 10, LTCG12_5: 50, STCGTreaty: 40, LTCGTreaty: 40 }, pools(100, 0), BFLA);
    expect([r.heads.STCG30.setOff, r.heads.STCGApp.setOff, r.heads.STCG20.setOff, r.heads.LTCG12_5.setOff, r.heads.STCGTreaty.setOff]).toEqual([30, 20, 10, 40, 0]);
    expect(r.left.st).toBe(0);
  });
  it('the 12.5 % head takes long-term loss before short-term, and the treaty heads what is left', () => {
    const r = broughtForwardSetOff(HEADS, { LTCG12_5: 100, STCGTreaty: 30, LTCGTreaty: 50 }, pools(60, 70), BFLA);
    expect(r.heads.LTCG12_5.taken).toEqual({ lt: 70, st: 30 });
    expect(r.heads.STCGTreaty.taken).toEqual({ st: 30 });
    expect(r.heads.LTCGTreaty.taken).toEqual({ lt: 0, st: 0 });
    expect(r.total).toBe(130);
  });
  it('takes NaN, text and negative amounts as 0', () => {
    const odd = 'abc' as unknown as number;
    const r = broughtForwardSetOff(HEADS, { HP: Number.NaN, STCG30: odd, LTCG12_5: -4 }, pools(odd, Number.NaN, -1, Infinity), BFLA);
    expect([r.total, r.heads.HP.after, r.heads.STCG30.after, r.heads.LTCG12_5.after]).toEqual([0, 0, 0, 0]);
  });
  it('house property and race horses take only their own kind; salary keeps its income', () => {
    const r = broughtForwardSetOff(HEADS, { HP: 50, Horse: 20, Salary: 500 }, pools(100, 100, 80, 5), BFLA);
    expect([r.heads.HP.setOff, r.heads.Horse.setOff, r.heads.Salary.setOff, r.heads.Salary.after]).toEqual([50, 5, 0, 500]);
  });
});

describe('losses carried forward', () => {
  type Col = 'hp' | 'st' | 'lt' | 'horse';
  const YEARS = ['2018-19', '2019-20', '2020-21', '2021-22', '2022-23', '2023-24', '2024-25', '2025-26'];
  const CFL: CarryForwardParams<Col> = {
    years: YEARS,
    columnsOf: (y) => (y >= '2022-23' ? ['hp', 'st', 'lt', 'horse'] : ['hp', 'st', 'lt']),
    oldest: { hp: '2018-19', st: '2018-19', lt: '2018-19', horse: '2022-23' },
  };
  const COLS: Col[] = ['hp', 'st', 'lt', 'horse'];

  it('a 2018-19 loss not used this year lapses, a later one goes on', () => {
    const r = carryForward(COLS, { earlier: { '2018-19': { st: 100 }, '2020-21': { st: 50 } }, used: { st: 0 }, current: {} }, CFL);
    expect(r.earlierTotal.st).toBe(150);
    expect(r.carried.st).toBe(50);
  });
  it('a 2022-23 race-horse loss lapses; the column is absent before that year', () => {
    const r = carryForward(COLS, { earlier: { '2022-23': { horse: 40 }, '2019-20': { horse: 99 }, '2024-25': { horse: 10 } }, used: {}, current: { horse: 5 } }, CFL);
    expect(r.earlierTotal.horse).toBe(50);
    expect(r.carried.horse).toBe(15);
  });
  it('uses the oldest years first and adds the current loss', () => {
    const r = carryForward(
      COLS,
      { earlier: { '2018-19': { hp: 30 }, '2019-20': { hp: 40 }, '2021-22': { hp: 50 } }, used: { hp: 50 }, current: { hp: 100000 } },
      CFL,
    );
    expect([r.remaining['2018-19'].hp, r.remaining['2019-20'].hp, r.remaining['2021-22'].hp]).toEqual([0, 20, 50]);
    expect(r.carried.hp).toBe(70 + 100000);
  });
  it('takes NaN, text and negative losses as 0', () => {
    const odd = 'x' as unknown as number;
    const r = carryForward(COLS, { earlier: { '2019-20': { hp: Number.NaN, st: odd, lt: -3 } }, used: { hp: odd }, current: { lt: Number.NaN } }, CFL);
    expect(Object.values(r.carried).every((v) => v === 0) && Object.values(r.earlierTotal).every((v) => v === 0)).toBe(true);
  });
  it('the current year alone is carried forward', () => {
    expect(carryForward(COLS, { earlier: {}, used: {}, current: { hp: 100000 } }, CFL).carried.hp).toBe(100000);
  });
  const dates: Array<[string, string | undefined]> = [['', undefined], ['2019-03-31', 'beforeYear'], ['2019-04-01', undefined], ['2026-07-16', 'afterToday']];
  for (const [d, want] of dates) it(`filing date "${d}" for 2019-20 gives ${want}`, () => expect(filingDateFault(d, '2019-04-01', '2026-07-15')).toBe(want));
});

describe('set-off with business heads', () => {
  const HEADS_B = ['Salary', 'HP', 'Bus', 'Spec', 'OS', 'Horse'] as const;
  type HB = (typeof HEADS_B)[number];
  const PARAMS: CurrentYearParams<HB> = {
    otherSourceOrder: ['Horse', 'Salary', 'HP', 'Bus', 'Spec'],
    houseOrder: ['Salary', 'Bus', 'Spec', 'OS', 'Horse'],
    businessOrder: ['HP', 'OS', 'Horse'],
    houseLimit: 200000,
  };
  it('the business loss takes what the other two losses left of a row, never salary', () => {
    const r = currentYearSetOff(HEADS_B, { income: { Salary: 500, Horse: 100, OS: 40 }, otherSourceLoss: 0, houseLoss: 70, houseAllowed: true, businessLoss: 1000 }, PARAMS);
    expect(r.heads.Horse).toMatchObject({ house: 0, business: 100, after: 0 });
    expect(r.heads.OS).toMatchObject({ house: 0, business: 40 });
    expect([r.heads.Salary.house, r.heads.Salary.business ?? 0]).toEqual([70, 0]);
    expect([r.totalBusiness, r.businessLeft]).toEqual([140, 860]);
  });
  it('a row income of a business step kept back stays out of reach of the loss', () => {
    const steps: BroughtForwardStep<HB, 'bus' | 'spec'>[] = [{ head: 'Bus', kinds: ['bus'], keep: 100 }, { head: 'Spec', kinds: ['spec', 'bus'] }];
    const r = broughtForwardSetOff(HEADS_B, { Bus: 300, Spec: 400 }, { bus: 500, spec: 50 }, steps);
    expect([r.heads.Bus.setOff, r.heads.Spec.setOff, r.heads.Spec.taken.bus]).toEqual([200, 350, 300]);
  });
  it('a pool goes over its rows in order up to each room', () => {
    expect(poolSetOff(['Bus', 'HP', 'OS'] as HB[], { Bus: 0, HP: 300, OS: 50 }, 320)).toEqual({ Bus: 0, HP: 300, OS: 20 });
    expect(poolSetOff(['HP'] as HB[], { HP: 10 }, Number.NaN)).toEqual({ HP: 0 });
  });
  it('a column without an oldest year never lapses', () => {
    const r = carryForward(['x'] as const, { earlier: { '2010-11': { x: 70 } }, used: {}, current: {} }, { years: ['2010-11'], columnsOf: () => ['x'], oldest: {} });
    expect(r.carried.x).toBe(70);
  });
});

describe('what BFLA used of the earlier losses', () => {
  const none: CommonSetOff = {
    HP: 0, OthSrcRaceHorse: 0, STCG20Per: 0, STCG30Per: 0, STCGAppRate: 0, STCGDTAARate: 0, LTCG12_5Per: 0, LTCGDTAARate: 0,
  };
  it('sums each kind over the earlier years, a year without the kind counting 0', () => {
    expect(earlierPools(['hp', 'st', 'horse'] as const, { '2019-20': { hp: 50, st: 10 }, '2024-25': { hp: 5, horse: 7 } })).toEqual({ hp: 55, st: 10, horse: 7 });
  });
  it.each<[string, Partial<CommonSetOff>, { lt: number; st: number }, { hp: number; horse: number; lt: number; st: number }]>([
    ['house and race-horse set-offs are used as they stand', { HP: 30, OthSrcRaceHorse: 25 }, { lt: 0, st: 0 }, { hp: 30, horse: 25, lt: 0, st: 0 }],
    ['short-term gains spend the short-term loss', { STCG30Per: 60, STCG20Per: 40 }, { lt: 0, st: 150 }, { hp: 0, horse: 0, lt: 0, st: 100 }],
    ['long-term gains spend the long-term loss first, the short-term one pays the rest', { LTCG12_5Per: 80, LTCGDTAARate: 20 }, { lt: 70, st: 150 }, { hp: 0, horse: 0, lt: 70, st: 30 }],
    ['no kind is used beyond its pool', { STCG30Per: 100, LTCG12_5Per: 80 }, { lt: 30, st: 120 }, { hp: 0, horse: 0, lt: 30, st: 120 }],
  ])('%s', (_, setOff, pools, used) => {
    expect(commonLossesUsed({ ...none, ...setOff }, pools)).toEqual(used);
  });
});

describe('a brought-forward capital loss left unspent', () => {
  const pools = { lt: 50, st: 100 };
  it.each<[string, { long: number; short: number; longLeft: boolean; shortLeft: boolean }, boolean]>([
    ['long-term income left and less than the long-term loss set off', { long: 40, short: 100, longLeft: true, shortLeft: false }, true],
    ['long-term income left, the long-term loss spent', { long: 50, short: 0, longLeft: true, shortLeft: false }, false],
    ['both kinds of income left and less than both losses set off', { long: 50, short: 90, longLeft: true, shortLeft: true }, true],
    ['both kinds of income left, both losses spent', { long: 50, short: 100, longLeft: true, shortLeft: true }, false],
    ['only short-term income left and less than the short-term loss set off', { long: 50, short: 90, longLeft: false, shortLeft: true }, true],
    ['only short-term income left, long-term set-offs above the long-term loss paying the rest', { long: 70, short: 80, longLeft: false, shortLeft: true }, false],
    ['no income left: nothing more could be set off', { long: 0, short: 0, longLeft: false, shortLeft: false }, false],
  ])('%s', (_, c, unspent) => {
    expect(capitalLossesUnspent(c, pools)).toBe(unspent);
  });
});
