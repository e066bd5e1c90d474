import { ScheduleCategory, ScheduleTile } from '../root/schedule-catalogue';
import {
  clickTile, completionRatio, progressKey, selectFromRecord, selectOnEntry, summaryTiles, tileNotice, toggleSelectAll,
} from './schedule-selection';
import { filterSchedule } from '../engine/pipes';

const tile = (scheduleId: string, more: Partial<ScheduleTile> = {}): ScheduleTile => ({
  scheduleId, title: scheduleId, desc: '', symbolText: scheduleId.slice(0, 3), isSelected: false, isMandatory: false,
  RoutePath: scheduleId.toLowerCase(), isConfirmed: false, SeqId: 1, ...more,
});
const cat = (CategoryName: string, child: ScheduleTile[]): ScheduleCategory => ({ CategoryName, selectAllFlag: false, TotalSelected: 0, child });

const itr2Income = () =>
  cat('Income', ['ScheduleS', 'ScheduleHP', 'ScheduleCGFor23', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA', 'ScheduleOS', 'ScheduleX', 'ScheduleSI'].map((id) => tile(id)));

describe('schedule selection', () => {
  it('selects tiles whose schedule holds data, and counts', () => {
    const c = [cat('General', [tile('PartA_GEN1', { isSelected: true })]), cat('Others', [tile('ScheduleFA'), tile('ScheduleAL')])];
    expect(selectFromRecord(c, (id) => id === 'ScheduleFA')).toBe(2);
    expect(c[1].child[0].isSelected).toBe(true);
    expect(c[0].selectAllFlag).toBe(true);
    expect(c.map((x) => x.TotalSelected)).toEqual([1, 1]);
  });

  it('leaves a selected tile selected without walking its schedule', () => {
    const asked: string[] = [];
    const c = [cat('General', [tile('PartA_GEN1', { isSelected: true, isMandatory: true }), tile('ScheduleOS', { isSelected: true })])];
    expect(selectFromRecord(c, (id) => (asked.push(id), false))).toBe(2);
    expect(asked).toEqual([]);
  });

  // A resumed draft's record holds the computed zeros of schedules the user took off.
  it.each([
    ['a resumed draft keeps its selection', true, false, 1],
    ['an imported or pre-filled return selects what holds data', false, true, 2],
  ])('on entry with the record: %s', (_what, resumed, vdaSelected, total) => {
    const c = [cat('Income', [tile('ScheduleOS', { isSelected: true }), tile('ScheduleVDA')])];
    expect(selectOnEntry(c, true, resumed, () => true)).toBe(total);
    expect(c[0].child[1].isSelected).toBe(vdaSelected);
  });

  it('on entry without the record the selection is only counted', () => {
    const c = [cat('Income', [tile('ScheduleOS', { isSelected: true }), tile('ScheduleVDA')])];
    expect(selectOnEntry(c, false, false, () => true)).toBe(1);
    expect(c[0].child[1].isSelected).toBe(false);
  });

  it.each([
    ['Schedule112A', 'ScheduleCGFor23'], ['ScheduleVDA', 'ScheduleCGFor23'], ['Schedule115AD', 'ScheduleCGFor23'],
    ['ScheduleOS', 'ScheduleSI'], ['ScheduleCGFor23', 'ScheduleSI'],
  ])('ITR-2: clicking %s selects %s', (clicked, linked) => {
    const c = [itr2Income()];
    clickTile('ITR2', c, 0, c[0].child.find((t) => t.scheduleId === clicked)!);
    expect(c[0].child.find((t) => t.scheduleId === linked)!.isSelected).toBe(true);
  });

  it('ITR-2: clicking ScheduleCGFor23 off still selects ScheduleSI; ITR-3 has no links', () => {
    const c = [itr2Income()];
    c[0].child[2].isSelected = true;
    expect(clickTile('ITR2', c, 0, c[0].child[2])).toBe(1);
    expect(c[0].child[2].isSelected).toBe(false);
    expect(c[0].child[8].isSelected).toBe(true);
    const d = [itr2Income()];
    expect(clickTile('ITR3', d, 0, d[0].child[3])).toBe(1);
  });

  it('select-all never deselects a mandatory tile', () => {
    const c = [cat('General', [tile('A', { isMandatory: true, isSelected: true }), tile('B')])];
    toggleSelectAll(c, 0);
    expect(c[0].child.map((t) => t.isSelected)).toEqual([true, true]);
    expect(toggleSelectAll(c, 0)).toBe(1);
    expect(c[0].child.map((t) => t.isSelected)).toEqual([true, false]);
  });

  it('search looks at the whole tile record, names and values', () => {
    const tiles = [tile('ScheduleCGFor23', { RoutePath: 'schedulecgfor23', symbolText: 'CG' }), tile('ScheduleHP', { symbolText: 'HP', isConfirmed: true })];
    expect(filterSchedule(tiles, 'cgfor')!.map((t) => t.scheduleId)).toEqual(['ScheduleCGFor23']);
    expect(filterSchedule(tiles, 'true')!.map((t) => t.scheduleId)).toEqual(['ScheduleHP']);
    expect(filterSchedule(tiles, '')).toHaveLength(2);
  });
});

describe('return summary', () => {
  it('lists selected or mandatory tiles by SeqId, without the tax-paid ids', () => {
    const c = [
      cat('General', [tile('B', { SeqId: 2, isSelected: true }), tile('SchTDS', { SeqId: 0, isSelected: true })]),
      cat('Tax', [tile('A', { SeqId: 1, isMandatory: true }), tile('C', { SeqId: 2, isSelected: true }), tile('D', { SeqId: 0 })]),
    ];
    expect(summaryTiles(c).map((t) => t.scheduleId)).toEqual(['A', 'B', 'C']);
  });

  const tenTiles = (confirmed: number) => [cat('x', Array.from({ length: 10 }, (_, i) => tile(`S${i}`, { isSelected: true, isConfirmed: i < confirmed })))];
  const noRules = { has: () => false, isAvailable: () => true, isMandatory: () => false };

  it.each([
    [0, 0, 'common.labels.summary_progress_start'], [3, 0.3, 'common.labels.summary_progress_going'],
    [7, 0.7, ''], [8, 0.8, 'common.labels.summary_progress_almost'], [10, 1, 'common.labels.summary_progress_done'],
  ])('%s of 10 confirmed', (n, ratio, key) => {
    const r = completionRatio(tenTiles(n), noRules);
    expect(r).toBeCloseTo(ratio);
    expect(progressKey(r)).toBe(key);
  });

  it('a tile not available does not count; a mandatory rule selects its tile; nothing counted is 1', () => {
    const c = [cat('x', [tile('A', { isSelected: true }), tile('B', { isSelected: true, isConfirmed: true }), tile('M')])];
    const rules = { has: (id: string) => id !== 'B', isAvailable: (id: string) => id !== 'A', isMandatory: (id: string) => id === 'M' };
    expect(completionRatio(c, rules)).toBe(0.5);
    expect(c[0].child[2].isSelected).toBe(true);
    expect(completionRatio([cat('x', [tile('A')])], noRules)).toBe(1);
  });

  it.each([
    ['ITR2', 'schedulecgfor23', 11, false, 'common.labels.ScheduleCGPopUp_ITR2'],
    ['ITR3', 'schedule80ggc', 11, false, 'common.labels.Schedule80GGCPopUp_ITR3'],
    ['ITR2', 'schedule80ggc', 11, false, undefined],
    ['ITR3', 'taxpaid', 21, false, 'common.labels.ScheduleITPopUp_ITR3'],
    ['ITR3', 'taxpaid', 11, false, undefined],
    ['ITR3', 'parta_bs', 11, true, 'common.labels.schedule_BS_ITR3'],
    ['ITR3', 'parta_bs', 11, false, 'common.labels.ScheduleBSPopUp_ITR3'],
    ['ITR1', 'schedulecgfor23', 11, false, undefined],
  ])('%s %s notice', (form, route, sec, code, key) => {
    expect(tileNotice(form, route, sec, code)?.key).toBe(key);
  });
});
