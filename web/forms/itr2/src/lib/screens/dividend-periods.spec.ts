// Schedule OS's periods of accrual as a person types them: a dividend sits
// in the first period until part of it is typed into a later one, which it
// then leaves; no amount is counted in two periods, on the page or stored.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const PERIODS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((k) => `ScheduleOS.DividendIncUs115BBDA.DateRange.${k}`);

describe('ITR-2 Schedule OS: the dividend by period', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['40,000 in the second period', [[1, '40000']], [60000, 40000, 0, 0, 0]],
    ['then 10,000 in the last', [[1, '40000'], [4, '10000']], [50000, 40000, 0, 0, 10000]],
    ['the second period emptied again', [[1, '40000'], [1, '']], [100000, 0, 0, 0, 0]],
  ] as const)('a dividend of 1,00,000 with %s: the first period holds the rest', (_name, typed, want) => {
    const app = mountTreeScreen(ITR2_MOUNT, RESIDENT_RETURN);
    const income = app.open('ScheduleOS.ScheduleOS_Gr5');
    income.type(`${IOT}.DividendOthThan22e`, '100000');
    income.confirm();
    income.fixture.destroy();
    const page = app.open('ScheduleOS');
    expect(page.shown(PERIODS[0])).toBe('100000');
    for (const [i, text] of typed) page.type(PERIODS[i], text);
    expect(PERIODS.map((id) => Number(page.shown(id) || 0))).toEqual(want);
    page.confirm();
    expect(page.messages()).toEqual([]);
    expect(PERIODS.map((id) => Number(app.stored(id) ?? 0))).toEqual(want);
    expect(want.reduce((s: number, x: number) => s + x, 0)).toBe(100000);
  });
});
