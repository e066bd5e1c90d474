// The shared item checks' cases through ITR-1's rules, each refusal read back in ITR-1's English words.
import { describe, expect, it } from 'vitest';
import { itemCheckCaseRows, storedAt } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-check-cases';
import { formTranslations } from '../definition/translations';
import { itemText } from './deduction.checks';
import { wholePassITR1 } from './engine-testing';
import { ID } from './ids';

const tree = formTranslations() as Record<string, unknown>;
/** The English text of a message key ("" stays ""). */
function english(key: string): string {
  if (key === '') return '';
  const v = key.split('.').slice(1).reduce<unknown>((o, p) => (o as Record<string, unknown> | undefined)?.[p], (tree['itr1'] as Record<string, unknown>)['form']);
  if (typeof v !== 'string') throw new Error(`no English text for ${key}`);
  return v;
}

describe('the shared item checks through ITR-1', () => {
  it.each(itemCheckCaseRows('ITR1'))('%s', (_name, c, want) => {
    const e = wholePassITR1({ [ID.regime]: 'Y', ...c.inputs }, '2026-07-15');
    const rule = e.rules.get(c.field.replace(/\.\d+(?=\.|$)/g, ''))!;
    const el = { id: c.field, name: c.field, value: String(storedAt(c) ?? '') };
    const got = c.on === 'change' ? rule.changeValidation(el)[0] : rule.saveValidation(el);
    expect(english(got)).toBe(want === '' ? '' : itemText(want, c.of).replace(/"/g, "'"));
  });
});
