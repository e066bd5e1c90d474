import { base64ToText, textToBase64 } from 'orvane-shared';
import { panAndNameFromFormJson, panAndNameFromPrefillJson } from 'orvane-shared/lib/root/session-record';
import {
  buildDraftLists,
  filterEntries,
  formRoute,
  formsOf,
  lastEventLabel,
  notesOfDraft,
  previousCalendarYear,
  savedText,
  searchCount,
  yearDisplay,
} from './draft-lists';

const src = { decode: base64ToText, panAndNameFromForm: panAndNameFromFormJson, panAndNameFromPrefill: panAndNameFromPrefillJson };
const b64 = (v: unknown) => textToBase64(JSON.stringify(v));
const ret = (itr: string, pan: string, first: string) =>
  itr === 'ITR1' || itr === 'ITR4'
    ? { ITR: { [itr]: { PersonalInfo: { PAN: pan, AssesseeName: { FirstName: first, SurNameOrOrgName: 'Rao' } } } } }
    : { ITR: { [itr]: { PartA_GEN1: { PersonalInfo: { PAN: pan, AssesseeName: { FirstName: first, SurNameOrOrgName: 'Rao' } } } } } };
const pre = (pan: string) => ({ personalInfo: { pan, assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' } } });

describe('draft lists of the home page', () => {
  const now = new Date(2026, 11, 15, 18, 0, 0);
  const day = b64({ time: new Date(2026, 11, 14).toDateString(), scheduleSelection: [] });

  it('lists the forms of the installed group and skips the rest', () => {
    const drafts = {
      'ABCDE1234F_FORM_ITR3_26-27': b64(ret('ITR3', 'ABCDE1234F', 'Asha')),
      'ABCDE1234F_FORM_ITR3_26-27_Info': day,
      'ABCDE1234F_FORM_ITR5_26-27': b64({ ITR: { ITR5: {} } }),
      'ABCDE1234F_FORM_ITR5_26-27_Info': day,
      'BROKEN1234_FORM_ITR1_26-27': 'not base64 json!',
      '_FORM_ITR1_26-27': b64(ret('ITR1', '', 'X')),
    };
    const { returns, prefills } = buildDraftLists(drafts, '1-4', '2026', src, now);
    expect(returns).toEqual([
      { name: 'Asha Rao', pan: 'ABCDE1234F', saved: '14-Dec-2026', lastEvent: '', itr: 'ITR3', year: '2026-27', key: 'ABCDE1234F_FORM_ITR3_26-27', time: new Date(2026, 11, 14) },
    ]);
    expect(prefills).toEqual([]);
    expect(Object.keys(drafts)).toHaveLength(6); // nothing is removed from the store
  });

  it.each([
    ['1-4', ['ITR1', 'ITR2', 'ITR3', 'ITR4']],
    ['5', ['ITR5']],
    ['1-7', ['ITR1', 'ITR2', 'ITR3', 'ITR4', 'ITR5', 'ITR6', 'ITR7']],
    ['2-3', []],
  ])('forms of %j', (text, forms) => expect(formsOf(text)).toEqual(forms));

  it('sorts newest first; same-day returns keep key order; a missing companion counts as now', () => {
    const drafts = {
      'AAAAA1111A_FORM_ITR1_26-27': b64(ret('ITR1', 'AAAAA1111A', 'A')),
      'AAAAA1111A_FORM_ITR1_26-27_Info': day,
      'BBBBB2222B_FORM_ITR2_26-27': b64(ret('ITR2', 'BBBBB2222B', 'B')),
      'BBBBB2222B_FORM_ITR2_26-27_Info': day,
      'CCCCC3333C_FORM_ITR4_26-27': b64(ret('ITR4', 'CCCCC3333C', 'C')),
      'AAAAA1111A_PREFILL_26': b64(pre('AAAAA1111A')),
      'AAAAA1111A_PREFILL_26_Info': b64({ time: new Date(2026, 11, 15, 9).toISOString() }),
      'BBBBB2222B_PREFILL_26': b64(pre('BBBBB2222B')),
      'BBBBB2222B_PREFILL_26_Info': b64({ time: new Date(2026, 11, 15, 12).toISOString() }),
    };
    const { returns, prefills } = buildDraftLists(drafts, '1-4', '2026', src, now);
    expect(returns.map((e) => e.pan)).toEqual(['CCCCC3333C', 'AAAAA1111A', 'BBBBB2222B']);
    expect(returns[0].saved).toBe('15-Dec-2026');
    expect(prefills.map((e) => e.pan)).toEqual(['BBBBB2222B', 'AAAAA1111A']);
    expect(prefills[0].name).toBe('Asha Rao ');
  });

  // The card of a return says what last happened to it: the form saved it, or a return file was imported.
  it.each([
    ['a save of the form', { time: new Date(2026, 11, 14).toDateString(), event: 'saved' }, 'saved', 'common.labels.lastSaved'],
    ['the import of a return file', { time: new Date(2026, 11, 14).toDateString(), event: 'imported' }, 'imported', 'common.labels.lastImported'],
    ['an older companion without the event', { time: new Date(2026, 11, 14).toDateString() }, '', 'common.labels.lastUpdated'],
    ['an unknown event', { time: new Date(2026, 11, 14).toDateString(), event: 'deleted' }, '', 'common.labels.lastUpdated'],
  ])('after %s the card reads its label', (_case, info, event, label) => {
    const drafts = { 'ABCDE1234F_FORM_ITR2_26-27': b64(ret('ITR2', 'ABCDE1234F', 'Asha')), 'ABCDE1234F_FORM_ITR2_26-27_Info': b64(info) };
    const [entry] = buildDraftLists(drafts, '1-4', '2026', src, now).returns;
    expect([entry.lastEvent, lastEventLabel(entry.lastEvent), entry.saved]).toEqual([event, label, '14-Dec-2026']);
  });

  it.each([
    ['downloaded', 'downloaded', 'common.labels.lastDownloaded'],
    ['imported', 'imported', 'common.labels.lastImported'],
    ['saved', '', 'common.labels.lastUpdated'],
    [undefined, '', 'common.labels.lastUpdated'],
  ])('a pre-fill draft whose companion says %j reads its label', (written, event, label) => {
    const drafts = { 'ABCDE1234F_PREFILL_26': b64(pre('ABCDE1234F')), 'ABCDE1234F_PREFILL_26_Info': b64({ time: new Date(2026, 11, 15, 9).toISOString(), event: written }) };
    const [entry] = buildDraftLists(drafts, '1-4', '2026', src, now).prefills;
    expect([entry.lastEvent, lastEventLabel(entry.lastEvent)]).toEqual([event, label]);
  });

  it('an empty store gives empty lists', () => {
    expect(buildDraftLists({}, '1-4', '2026', src, now)).toEqual({ returns: [], prefills: [] });
  });

  it.each([
    [new Date(2027, 0, 5), '5-Jan-2027'],
    [new Date(2026, 11, 14), '14-Dec-2026'],
    [new Date(2026, 8, 30), '30-Sep-2026'],
  ])('saved text of %s', (d, text) => expect(savedText(d)).toBe(text));

  it('derives the year texts', () => {
    expect(yearDisplay('2026')).toBe('2026-27');
    expect(previousCalendarYear('2026')).toBe('2025');
  });

  it('filters by year and form, ignoring case', () => {
    const list = [
      { itr: 'ITR1', year: '2026-27', k: 1 },
      { itr: 'ITR2', year: '2026-27', k: 2 },
      { itr: 'ITR2', year: '2025-26', k: 3 },
    ];
    expect(filterEntries(list, '2026-27', 'itr2').map((e) => e.k)).toEqual([2]);
    expect(filterEntries(list, '2026-27').map((e) => e.k)).toEqual([1, 2]);
  });

  it.each([
    ['asha', 2],
    ['ITR1', 1],
    ['abcde', 2],
    ['   ', 0],
    ['', 0],
  ])('search %j counts %i', (text, n) => {
    const list = [
      { itr: 'ITR1', pan: 'ABCDE1234F', name: 'Asha Rao' },
      { itr: 'ITR2', pan: 'ABCDE1234F', name: 'asha rao' },
      { itr: 'ITR3', pan: 'ZZZZZ9999Z', name: 'Ravi' },
    ];
    expect(searchCount(list, text, ['itr', 'pan', 'name'])).toBe(n);
  });

  it('finds the notes of a return draft by its PAN and form', () => {
    const names = ['ABCDE1234F_ITR1_reasonValue', 'ABCDE1234F_ITR2_reasonValue', 'ZZZZZ9999Z_ITR1_reasonValue', 'theme'];
    expect(notesOfDraft(names, 'ABCDE1234F_FORM_ITR1_26-27')).toEqual(['ABCDE1234F_ITR1_reasonValue']);
  });

  it.each([
    ['ITR1', ['fo-orvane-form1', 'fo-schedules-summary']],
    ['ITR2', ['fo-orvane-form2', 'fo-select-schedules']],
    ['ITR4', ['fo-orvane-form4', 'fo-schedules-summary']],
  ])('form route of %s', (itr, route) => expect(formRoute(itr)).toEqual(route));
});
