import { elem } from '../../form-kit/engine-testing';
import { BELATED_SECTION, dueDateRule, regimeChoiceRule } from './filing-status-rules';

describe('filing status rules', () => {
  it('the due date is the form\'s, required, and locked unless the form leaves it editable', () => {
    const locked = dueDateRule('2026-07-31');
    expect(locked.Formula?.(elem('d'))).toBe('2026-07-31');
    expect(locked.isMandatory?.(elem('d'))).toBe(true);
    expect(locked.isEditable?.(elem('d'))).toBe(false);
    expect(dueDateRule('2026-08-31', true).isEditable?.(elem('d'))).toBe(true);
  });

  it.each([
    [BELATED_SECTION, 'N', false],
    [11, undefined, true],
    [17, undefined, true],
  ])('section %s: the choice becomes %s, editable %s; the form\'s tidying runs each time', (section, value, editable) => {
    let tidied = 0;
    const rule = regimeChoiceRule(() => section, () => tidied++);
    expect(rule.Formula?.(elem('r', 'Y'))).toBe(value);
    expect(rule.isEditable?.(elem('r'))).toBe(editable);
    expect(tidied).toBe(1);
  });
});
