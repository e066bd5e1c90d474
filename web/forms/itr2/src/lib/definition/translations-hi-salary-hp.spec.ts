import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { SALARY_HP_MESSAGES } from './salary-hp-messages';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')).itr2.form;

describe('Hindi salary, stock-option and house-property messages', () => {
  it('gives every message of the three schedules in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const english: string[] = [];
    for (const [id, m] of Object.entries(SALARY_HP_MESSAGES)) {
      const key = messageFieldKey(id);
      const pairs: Array<[unknown, unknown]> = [
        ...(m.v ?? []).map((_, i) => [en.errors[key].validation[i], hi.errors[key].validation[i]] as [unknown, unknown]),
        ...(m.w ?? []).map((_, i) => [en.warnings[key][i], hi.warnings[key][i]] as [unknown, unknown]),
        ...Object.keys(m.b ?? {}).map((i) => [en.errors[key].basic[i], hi.errors[key].basic[i]] as [unknown, unknown]),
      ];
      for (const [e, h] of pairs) if (e === h || !/[\u0900-\u097F]/.test(String(h))) english.push(`${key}: ${String(e)}`);
    }
    expect(english).toEqual([]);
  });
});
