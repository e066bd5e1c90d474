import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { DEDUCTION_SCHEDULE_MESSAGES } from './messages-deductions';
import { SCHEDULE_VIA_MESSAGES } from './messages-via';
import { DONATION_MESSAGES } from './messages-donations';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')).itr2.form;
const MESSAGES: Record<string, FieldMessagesSpec> = { ...SCHEDULE_VIA_MESSAGES, ...DEDUCTION_SCHEDULE_MESSAGES, ...DONATION_MESSAGES };

describe('Hindi Chapter VI-A and deduction and donation schedule messages', () => {
  it('gives every message of Schedule VI-A and the deduction schedules in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const english: string[] = [];
    const hindi = (e: unknown, h: unknown, where: string) => {
      if (e === h || !/[\u0900-\u097F]/.test(String(h))) english.push(`${where}: ${String(e)}`);
    };
    for (const [id, m] of Object.entries(MESSAGES)) {
      const key = messageFieldKey(id);
      (m.v ?? []).forEach((_, i) => hindi(en.errors[key].validation[i], hi.errors[key].validation[i], key));
      (m.w ?? []).forEach((_, i) => hindi(en.warnings[key][i], hi.warnings[key][i], key));
      for (const slot of Object.keys(m.b ?? {})) hindi(en.errors[key].basic?.[slot], hi.errors[key].basic?.[slot], `${key} ${slot}`);
    }
    expect(english).toEqual([]);
  });
});
