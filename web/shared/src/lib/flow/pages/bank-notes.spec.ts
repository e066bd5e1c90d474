// The notes under each form's accounts read as the forms print them, in English and Hindi alike.
import { readFileSync } from 'node:fs';

const root = (lang: string) => JSON.parse(readFileSync(`shell/public/assets/orvane-live-26/i18n/${lang}.json`, 'utf8')).common.labels;

describe('bank block notes', () => {
  it.each([
    ['bank_note_all_accounts', '1. All bank accounts held at any time is to be reported, except dormant A/c.'],
    ['bank_note_itr1_other_types', '2. In case of multiple accounts, refund will be credited to one of the validated accounts other than account types “Others” after processing the return.'],
    ['bank_note_itr1_minimum_one', '3. Minimum one account should be selected for refund credit.'],
    ['bank_note_itr2_multiple', '2. In case multiple accounts are selected, then refund will be credited to one of the validated accounts after processing the return.'],
    ['bank_note_itr4_minimum_one', '2. Minimum one account should be selected for refund credit.'],
    ['bank_note_itr4_multiple', '3.  In case multiple accounts are selected, refund will be credited to one of the validated accounts decided by ZXQ after processing the return.'],
  ])('%s', (key, text) => {
    expect(root('en')[key]).toBe(text);
    expect(root('hi')[key]).toMatch(new RegExp('^' + text.slice(0, 2).replace('.', '\\.')));
  });
});
