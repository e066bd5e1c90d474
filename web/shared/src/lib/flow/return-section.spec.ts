import { correctedSection, isNoticeSection, sectionOptionsOf, sectionStates } from './return-section';
import { returnDueDate, setReturnAudits } from '../return-facts/due-date';

describe('stored return section corrected by the date of filing', () => {
  it.each([
    // form, stored, today, stored after (undefined: unchanged)
    ['ITR1', 12, '2026-07-20', 11], ['ITR2', 12, '2026-07-31', 11], ['ITR2', 12, '2026-08-01', undefined],
    ['ITR1', 11, '2026-09-15', undefined], ['ITR1', 12, '2027-01-01', 11], ['ITR2', 11, '2027-01-01', undefined],
    ['ITR3', 12, '2026-08-31', 11], ['ITR4', 11, '2026-08-31', undefined], ['ITR4', 11, '2026-09-01', 12],
    ['ITR3', 11, '2026-12-31', 12], ['ITR3', 12, '2026-10-10', undefined],
    // After the year's end: a belated return goes back to 139(1), an on-time one stays.
    ['ITR3', 12, '2027-01-01', 11], ['ITR4', 11, '2027-01-01', undefined], ['ITR4', 12, '2027-02-10', 11],
    ['ITR4', 17, '2026-09-10', undefined], ['ITR1', 13, '2026-07-01', undefined], ['ITR4', '11', '2026-09-01', 12],
  ])('%s %s on %s', (form, stored, today, after) => {
    expect(correctedSection(form as string, stored, today as string)).toBe(after);
  });
});

describe('which sections can be chosen', () => {
  const enabled = (form: string, r: number, today: string, notice = isNoticeSection(r)) =>
    [...sectionStates(form, r, today, notice)].filter(([, s]) => s.enabled).map(([v]) => v);

  it.each([
    ['ITR1', 11, '2026-07-20', [11, 17, 20]],
    ['ITR1', 11, '2026-08-01', [11, 12, 17, 20]],
    ['ITR4', 11, '2026-09-01', [11, 12, 17, 20]],
    ['ITR4', 17, '2026-09-01', [11, 17, 20]],
    ['ITR2', 17, '2026-09-01', [11, 12, 17, 20]],
    ['ITR2', 11, '2027-01-05', [11, 17, 19, 20, 21]],
    ['ITR2', 11, '2027-04-01', [11, 19, 20, 21]],
    ['ITR1', 13, '2026-08-10', [12, 17, 18, 13, 14, 16]],
  ])('%s stored %s on %s', (form, r, today, want) => {
    expect(enabled(form as string, r as number, today as string)).toEqual(want);
  });

  it('greys 119(2)(b) until the year ends, and the other group', () => {
    const s = sectionStates('ITR1', 11, '2026-07-01', false);
    expect(s.get(20)).toEqual({ enabled: true, greyed: true });
    expect(s.get(18)).toEqual({ enabled: false, greyed: true });
    expect(sectionStates('ITR1', 11, '2027-01-02', false).get(20)).toEqual({ enabled: true, greyed: false });
  });

  it('offers 92CD to ITR-2 and ITR-3 only', () => {
    expect(sectionOptionsOf('ITR1').some((o) => o.value === 19)).toBe(false);
    expect(sectionOptionsOf('ITR3').some((o) => o.value === 19)).toBe(true);
  });

  it.each([[13, true], [14, true], [15, true], [16, true], [18, true], [11, false], [12, false], [undefined, false]])(
    'notice group for %s', (r, notice) => expect(isNoticeSection(r)).toBe(notice));
});

describe("a form's own due date", () => {
  afterEach(() => setReturnAudits('ITR3', undefined));

  it('a form without one keeps its fixed date; one that gives its audit answers gets the date they set', () => {
    expect(returnDueDate('ITR3', () => '')).toBe('2026-08-31');
    setReturnAudits('ITR3', { audit44AB: 'audit' });
    expect(returnDueDate('ITR3', () => 'Y')).toBe('2026-10-31');
    expect(returnDueDate('ITR3', () => 'N')).toBe('2026-08-31');
    expect(returnDueDate('ITR4', () => 'Y')).toBe('2026-08-31');
  });

  it.each([
    [11, '2026-10-15', '2026-10-31', undefined], [12, '2026-10-15', '2026-10-31', 11], [11, '2026-11-01', '2026-10-31', 12],
    [11, '2026-12-01', '2026-11-30', 12], [12, '2026-11-30', '2026-11-30', 11],
  ])('stored %i on %s due %s: %s', (stored, today, due, after) => {
    expect(correctedSection('ITR3', stored, today, due)).toBe(after);
    expect(sectionStates('ITR3', stored, today, false, due).get(12)?.enabled).toBe(today > due);
  });
});
