// The message keys a form's rules raise, found in the code of each rule.
import { mergedParts } from '../../shared/src/lib/form-kit/check-kit';
import type { RuleOverrides } from '../../shared/src/lib/form-kit/rule-kit';
import { messageFieldKey } from '../../shared/src/lib/engine/messages';
import type { FieldTable } from '../../shared/src/lib/engine/types';

export interface RaisedKey {
  field: string;
  key: string;
  /** Set when the rule names a text its field's table entry does not hold. */
  missingText?: string;
}

/** A rule's functions, merged rules taken apart. */
function functionsOf(o: RuleOverrides): Function[] {
  const out: Function[] = [];
  const walk = (f: unknown) => {
    if (typeof f !== 'function') return;
    const parts = mergedParts.get(f);
    if (parts) parts.forEach(walk);
    else out.push(f);
  };
  Object.values(o).forEach(walk);
  return out;
}

// err(e.name, 2) / warn(e.name, 1) / err(BANK, 1): a number the rule raises for its own field.
const NUMBERED = /\b(err|warn)\d*\(\s*[\w.`${}]+\s*,\s*(\d+)\s*\)/g;
// m.error(e.name, T.key) / m.warning(...) / m.saveError(...): a text the field's table holds
// (the bundler may have renamed T to T2).
const BY_TEXT = /\.(error|warning|saveError)\(\s*e\.name\s*,\s*T\d*\.(\w+)\s*\)/g;

export function rulesRaised(
  form: string,
  rules: ReadonlyArray<readonly [string, RuleOverrides]>,
  fields: FieldTable,
  texts: Readonly<Record<string, unknown>>,
): RaisedKey[] {
  const out: RaisedKey[] = [];
  for (const [id, o] of rules) {
    const field = messageFieldKey(id);
    const meta = fields.get(id);
    for (const f of functionsOf(o)) {
      const src = f.toString();
      for (const m of src.matchAll(NUMBERED)) {
        const n = Number(m[2]) - 1;
        out.push({ field: id, key: m[1] === 'err' ? `${form}.form.errors.${field}.validation.${n}` : `${form}.form.warnings.${field}.${n}` });
      }
      for (const m of src.matchAll(BY_TEXT)) {
        const text = texts[m[2]];
        // A text made by a function (T.premium(sl)) is not read here.
        const list = m[1] === 'warning' ? meta?.WarningMessages : meta?.ErrorMessages.validation;
        const i = typeof text !== 'string' || !list ? -1 : list.indexOf(text);
        const base = m[1] === 'warning' ? `${form}.form.warnings.${field}` : `${form}.form.errors.${field}.validation`;
        out.push(i < 0 ? { field: id, key: `${base}.?`, missingText: `T.${m[2]}` } : { field: id, key: `${base}.${i}` });
      }
    }
  }
  return out;
}
