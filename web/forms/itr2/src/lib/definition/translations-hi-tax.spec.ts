import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { SCHEDULE_SI_MESSAGES } from './messages-si';
import { TTI_MESSAGES } from './messages-tti';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')).itr2.form;

describe('Hindi messages of Schedule SI and Part B-TTI', () => {
  it('gives every error and warning in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const english: string[] = [];
    for (const [id, m] of Object.entries({ ...SCHEDULE_SI_MESSAGES, ...TTI_MESSAGES })) {
      const key = messageFieldKey(id);
      const pairs = [
        ...(m.v ?? []).map((_, i) => [en.errors[key].validation[i], hi.errors[key].validation[i]]),
        ...(m.w ?? []).map((_, i) => [en.warnings[key][i], hi.warnings[key][i]]),
      ];
      for (const [e, h] of pairs) if (e === undefined || e === h || !/[\u0900-\u097F]/.test(String(h))) english.push(`${key}: ${String(e)}`);
    }
    expect(english).toEqual([]);
  });
});
