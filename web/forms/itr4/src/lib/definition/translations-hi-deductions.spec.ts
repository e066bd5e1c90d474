// The Hindi file carries every Chapter VI-A message in Hindi.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { DEDUCTION_MESSAGES } from './deduction-messages';
import { DONATION_MESSAGES } from './donation-messages';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr4/assets/orvane-live-26/i18n/ITR4/${lang}.json`, 'utf8')).itr4.form;

describe('Hindi Chapter VI-A messages', () => {
  it('gives each of them in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const untranslated: string[] = [];
    for (const [id, m] of Object.entries({ ...DEDUCTION_MESSAGES, ...DONATION_MESSAGES })) {
      const key = messageFieldKey(id);
      const pairs: Array<[string, string]> = [
        ...Object.keys(m.b ?? {}).map((slot) => [en.errors[key].basic[slot], hi.errors[key].basic[slot]] as [string, string]),
        ...(m.v ?? []).map((_, i) => [en.errors[key].validation[i], hi.errors[key].validation[i]] as [string, string]),
        ...(m.w ?? []).map((_, i) => [en.warnings[key][i], hi.warnings[key][i]] as [string, string]),
      ];
      for (const [e, h] of pairs) if (e !== '' && (h === e || !/[\u0900-\u097F]/.test(h))) untranslated.push(e);
    }
    expect(untranslated).toEqual([]);
  });
});
