// How a form words the faults of a shared section: each form holds its own
// message texts, numbered in its field table or found there by their text.
import type { RuleVerdict } from '../../engine/types';
import { messagesOf } from '../../form-kit/check-kit';
import { err, getError, warn, type FormRuleContext } from '../../form-kit/rule-kit';

/** A form's message for each fault a section tells; a fault the form does not tell gives nothing. */
export interface Say<K extends string> {
  error(id: string, fault: K): RuleVerdict | undefined;
  warning(id: string, fault: K): RuleVerdict | undefined;
  saveError(id: string, fault: K): string;
}

/** Faults told by the number of the field's own message (from 1). */
export function sayByNumber<K extends string>(numbers: Partial<Record<K, number>>): Say<K> {
  return {
    error: (id, f) => (numbers[f] ? err(id, numbers[f]!) : undefined),
    warning: (id, f) => (numbers[f] ? warn(id, numbers[f]!) : undefined),
    saveError: (id, f) => (numbers[f] ? getError(id, numbers[f]!) : ''),
  };
}

/** Faults told by the message's text among the field's own messages. */
export function sayByText<K extends string>(ctx: FormRuleContext, texts: Partial<Record<K, string>>): Say<K> {
  const m = messagesOf(ctx);
  return {
    error: (id, f) => (texts[f] ? m.error(id, texts[f]!) : undefined),
    warning: (id, f) => (texts[f] ? m.warning(id, texts[f]!) : undefined),
    saveError: (id, f) => (texts[f] ? m.saveError(id, texts[f]!) : ''),
  };
}
