// The Hindi file carries the salary, financial-particulars, GST, tax and
// taxes-paid messages in Hindi, and the exempt-income notices and the other
// owner's texts too.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { SALARY_MESSAGES } from './salary-messages';
import { FINANCIAL_PARTICULARS_MESSAGES } from './financial-particulars-messages';
import { EXEMPT_INCOME_MESSAGES } from './exempt-income-messages';
import { HOUSE_PROPERTY_MESSAGES } from './house-property-messages';
import { TAX_MESSAGES } from './tax-messages';
import { EI } from '../rules/exempt-income.ids';
import { B3 } from '../rules/house-property.ids';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr4/assets/orvane-live-26/i18n/ITR4/${lang}.json`, 'utf8')).itr4.form;

describe('Hindi income messages', () => {
  it('gives each of them in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const messages: Record<string, FieldMessagesSpec> = {
      ...SALARY_MESSAGES,
      ...FINANCIAL_PARTICULARS_MESSAGES,
      ...TAX_MESSAGES,
      [EI.subCategory]: { w: EXEMPT_INCOME_MESSAGES[EI.subCategory]!.w },
      [B3.ownerOther]: HOUSE_PROPERTY_MESSAGES[B3.ownerOther]!,
    };
    const english: string[] = [];
    for (const [id, m] of Object.entries(messages)) {
      const key = messageFieldKey(id);
      const pairs: Array<[unknown, unknown]> = [
        ...(m.v ?? []).map((_, i) => [en.errors[key].validation[i], hi.errors[key].validation[i]] as [unknown, unknown]),
        ...(m.w ?? []).map((_, i) => [en.warnings[key][i], hi.warnings[key][i]] as [unknown, unknown]),
        ...Object.keys(m.b ?? {}).map((i) => [en.errors[key].basic[i], hi.errors[key].basic[i]] as [unknown, unknown]),
      ];
      for (const [e, h] of pairs) if (e !== '' && (e === h || !/[\u0900-\u097F]/.test(String(h)))) english.push(`${key}: ${String(e)}`);
    }
    expect(english).toEqual([]);
  });
});
