// ITR-3's Schedule OS: a row whose first period is computed (online games)
// follows the same rule as ITR-2's, from the one shared copy: an amount typed
// into a later period leaves the first, never counted twice.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A, ScheduleOS: { IncOthThanOwnRaceHorse: { IncChrgblUs115BBJ: 50000 } } } } };
const PERIODS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((k) => `ScheduleOS.IncFrmOnGames.DateRange.${k}`);

describe('ITR-3 Schedule OS: online games by period', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('winnings of 50,000 with 20,000 typed into the third period: 30,000 stay in the first', () => {
    const app = mountTreeScreen(ITR3_MOUNT, RETURN);
    const page = app.open('ScheduleOS');
    expect(page.shown(PERIODS[0])).toBe('50000');
    page.type(PERIODS[2], '20000');
    expect(PERIODS.map((id) => Number(page.shown(id) || 0))).toEqual([30000, 0, 20000, 0, 0]);
    page.confirm();
    expect(page.messages()).toEqual([]);
    expect(PERIODS.map((id) => Number(app.stored(id) ?? 0))).toEqual([30000, 0, 20000, 0, 0]);
  });
});
