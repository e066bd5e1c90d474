import { readFileSync } from 'node:fs';
import { PL_HINDI_LABELS } from './pl-hindi';

const labels = (lang: string) =>
  JSON.parse(readFileSync(`forms/itr3/assets/orvane-live-26/i18n/ITR3/${lang}.json`, 'utf8')).itr3.form.labels as Record<string, string>;

describe('ITR-3 P&L labels in Hindi', () => {
  it('name fields of the table, and the Hindi file carries them in Devanagari', () => {
    const en = labels('en');
    const hi = labels('hi');
    for (const [key, text] of Object.entries(PL_HINDI_LABELS)) {
      expect(en[key], key).toBeDefined();
      expect(hi[key], key).toBe(text);
      expect(text, key).toMatch(/[\u0900-\u097F]/);
    }
  });
});
