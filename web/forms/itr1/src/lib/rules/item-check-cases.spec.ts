// The shared item checks' cases through ITR-1's rules, each refusal read back in ITR-1's English words.
import { describe, expect, it } from 'vitest';
import { ITEM_STATE_CASES, itemCheckCaseRows, storedAt } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-check-cases';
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
const pass = (inputs: Record<string, unknown>) => wholePassITR1({ [ID.regime]: 'Y', ...inputs }, '2026-07-15');
const ruleOf = (e: ReturnType<typeof pass>, field: string) => e.rules.get(field.replace(/\.\d+(?=\.|$)/g, ''))!;

describe('the shared item checks through ITR-1', () => {
  it.each(itemCheckCaseRows('ITR1'))('%s', (_name, c, want) => {
    const e = pass(c.inputs);
    const el = { id: c.field, name: c.field, value: String(c.sent ?? e.record.getJsonDataByKey(c.field) ?? storedAt(c) ?? '') };
    const got = c.on === 'change' ? ruleOf(e, c.field).changeValidation(el)[0] : ruleOf(e, c.field).saveValidation(el);
    expect(english(got)).toBe(want === '' ? '' : itemText(want, c.of).replace(/"/g, "'"));
  });

  it.each(ITEM_STATE_CASES.map((c) => [c.name, c] as const))('%s', (_name, c) => {
    const e = pass(c.inputs);
    const held = String(e.record.getJsonDataByKey(c.field) ?? '');
    const el = { id: c.field, name: c.field, value: held };
    const got = c.ask === 'editable' ? ruleOf(e, c.field).isEditable(el) : c.ask === 'mandatory' ? ruleOf(e, c.field).isMandatory(el) : held;
    expect(got).toBe(c.want);
  });
});
