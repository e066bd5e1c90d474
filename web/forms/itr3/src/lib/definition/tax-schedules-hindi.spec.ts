import { readFileSync } from 'node:fs';
import { TAX_SCHEDULES_HINDI_SCHEDULES } from './tax-schedules-hindi';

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

describe('ITR-3 Schedules SI, AMT, AMTC, 5A and ESOP in Hindi', () => {
  it.each(TAX_SCHEDULES_HINDI_SCHEDULES)('%s: every label, error and warning in Devanagari', (schedule) => {
    const hi = form('hi');
    const texts = (['labels', 'errors', 'warnings'] as const).flatMap((part) => textsOf(hi[part], schedule));
    expect(texts.length).toBeGreaterThan(5);
    expect(texts.filter(([, t]) => !/[\u0900-\u097F]/.test(t))).toEqual([]);
  });
});
