// The notices the Part A and tax-credit rules open have their texts in both
// languages of the shared translation files.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { NOTICES } from './part-a-gen1.rules';
import { TAX_NOTICES } from './taxes-paid.rules';

const file = (lang: string) => JSON.parse(readFileSync(`shell/public/assets/orvane-live-26/i18n/${lang}.json`, 'utf8'));
const text = (tree: Record<string, unknown>, key: string) => key.split('.').reduce<unknown>((v, k) => (v as Record<string, unknown> | undefined)?.[k], tree);

describe('ITR-2 notices', () => {
  it.each(['en', 'hi'])('%s holds a text for each notice key', (lang) => {
    const tree = file(lang);
    for (const key of [...Object.values(NOTICES), ...Object.values(TAX_NOTICES)]) {
      const t = text(tree, key);
      expect(typeof t === 'string' && t.length > 40 && t !== key).toBe(true);
    }
  });
});
