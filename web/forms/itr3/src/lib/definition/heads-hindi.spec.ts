import { readFileSync } from 'node:fs';
import { TAX_SCHEDULES_HINDI_SCHEDULES } from './tax-schedules-hindi';
import { VIA_HINDI_SCHEDULES } from '../rules/chapter-via/hindi';
import { SET_OFF_HINDI_SCHEDULES } from '../rules/set-off/hindi';

const form = (lang: string) => JSON.parse(readFileSync(`forms/itr3/assets/orvane-live-26/i18n/ITR3/${lang}.json`, 'utf8')).itr3.form;

/** Each text under a key of the schedule, with its path. */
function textsOf(node: Record<string, unknown>, schedule: string): Array<[string, string]> {
  const out: Array<[string, string]> = [];
  const walk = (n: unknown, path: string) => {
    if (typeof n === 'string') out.push([path, n]);
    else if (n && typeof n === 'object') for (const [k, v] of Object.entries(n)) walk(v, `${path}.${k}`);
  };
  for (const [key, v] of Object.entries(node)) if (key === schedule || key.startsWith(`${schedule}_`)) walk(v, key);
  return out;
}

// The schedules whose labels and messages the Hindi file gives in full.
const ACCOUNTS = ['parta_bs', 'manufacturingaccount', 'tradingaccount', 'parta_pl', 'parta_oi', 'parta_qd', 'scheduleicds', 'schedulegst'];
const SCHEDULES = ['schedules', 'schedulehp', 'scheduleei', 'schedulepti', 'schedulefsi', 'scheduletr1', 'scheduleal', 'scheduleos', 'schedulefa'];

describe('ITR-3 salary and other heads in Hindi', () => {
  it.each([...SCHEDULES, ...ACCOUNTS, ...TAX_SCHEDULES_HINDI_SCHEDULES, ...VIA_HINDI_SCHEDULES, 'partb_ti', 'partb_tti'])('%s: every label, error and warning in Devanagari', (schedule) => {
    const hi = form('hi');
    const english = (['labels', 'errors', 'warnings'] as const).flatMap((part) => textsOf(hi[part], schedule).filter(([, t]) => !/[\u0900-\u097F]/.test(t)));
    expect(english).toEqual([]);
  });

  // Their year rows are figures alone (2010-11 …), the same in either language.
  it.each(SET_OFF_HINDI_SCHEDULES)('%s: every label, error and warning in Devanagari', (schedule) => {
    const hi = form('hi');
    const english = (['labels', 'errors', 'warnings'] as const).flatMap((part) =>
      textsOf(hi[part], schedule).filter(([, t]) => !/[\u0900-\u097F]/.test(t) && !/^\d{4}-\d{2}$/.test(t)));
    expect(english).toEqual([]);
  });
});
