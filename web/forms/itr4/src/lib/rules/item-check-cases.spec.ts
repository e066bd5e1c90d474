// The shared item checks' cases through ITR-4's rules, each refusal read back by its number among the field's messages.
import { describe, expect, it } from 'vitest';
import { ITEM_STATE_CASES, itemCheckCaseRows, storedAt } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-check-cases';
import { getError } from 'orvane-shared/lib/engine/messages';
import { ITEM_MESSAGE_NUMBERS } from './deduction-checks.rules';
import { at, el, incomePass, OLD } from './income-testing';
import { ID } from './personal-information.ids';

const key = (id: string) => id.replace(/\.\d+\./g, '.');
const pass = (inputs: Record<string, unknown>) => incomePass({ [ID.dob]: '1990-01-01', [ID.employerCategory]: 'OTH', ...OLD, ...inputs });

describe('the shared item checks through ITR-4', () => {
  it.each(itemCheckCaseRows('ITR4'))('%s', (_name, c, want) => {
    const e = pass(c.inputs);
    const rule = e.rules.get(key(c.field))!;
    const cell = el(c.field, c.sent ?? at(e, c.field) ?? storedAt(c));
    const got = c.on === 'change' ? rule.changeValidation(cell)[0] : rule.saveValidation(cell);
    expect(got).toBe(want === '' ? '' : getError(c.field, ITEM_MESSAGE_NUMBERS[want]));
  });

  it.each(ITEM_STATE_CASES.map((c) => [c.name, c] as const))('%s', (_name, c) => {
    const e = pass(c.inputs);
    const rule = e.rules.get(key(c.field))!;
    const cell = el(c.field, at(e, c.field));
    const got = c.ask === 'editable' ? rule.isEditable(cell) : c.ask === 'mandatory' ? rule.isMandatory(cell) : String(at(e, c.field) ?? '');
    expect(got).toBe(c.want);
  });
});
