import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { CG_TABLE_MESSAGES } from './messages-cg-tables';
import { LOSS_MESSAGES } from './messages-losses';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')).itr2.form;

describe('Hindi set-off, carry-forward and capital-gains table messages', () => {
  it('gives every message of CYLA, BFLA, CFL and Schedule CG Tables C to F in Hindi', () => {
    const [en, hi] = [read('en'), read('hi')];
    const english: string[] = [];
    for (const [id, m] of Object.entries({ ...LOSS_MESSAGES, ...CG_TABLE_MESSAGES })) {
      const key = messageFieldKey(id);
      (m.v ?? []).forEach((_, i) => {
        const [e, h] = [en.errors[key].validation[i], hi.errors[key].validation[i]];
        if (e === h || !/[\u0900-\u097F]/.test(String(h))) english.push(`${key}: ${String(e)}`);
      });
    }
    expect(english).toEqual([]);
  });
});
