// Helpers of the field checks: messages found by their text in the field
// table, the cells of a check's own row, and the merging of several checks
// on one field.
import { getMapKey, indexAfter } from '../engine/paths';
import type { ChangeMark } from '../engine/record';
import type { RuleVerdict } from '../engine/types';
import { err, getError, warn, type FormRuleContext, type RuleOverrides } from './rule-kit';
import { readersOf, type Readers } from './values';

/** Message number (from 1) of `text` among the field's errors or warnings; throws when it is missing. */
function messageNumber(ctx: FormRuleContext, id: string, text: string, kind: 'error' | 'warning'): number {
  const key = getMapKey(id);
  const meta = ctx.fields.get(key);
  const list = kind === 'error' ? meta?.ErrorMessages.validation : meta?.WarningMessages;
  const i = list ? list.indexOf(text) : -1;
  if (i < 0) throw new Error(`no ${kind} "${text}" for ${key}`);
  return i + 1;
}

/** Verdicts and save errors by message text. */
export function messagesOf(ctx: FormRuleContext) {
  return {
    error: (id: string, text: string): RuleVerdict => err(id, messageNumber(ctx, id, text, 'error')),
    warning: (id: string, text: string): RuleVerdict => warn(id, messageNumber(ctx, id, text, 'warning')),
    saveError: (id: string, text: string): string => getError(id, messageNumber(ctx, id, text, 'error')),
  };
}

/** The row prefix of a cell id inside `table` ("T.2.X" -> "T.2"), or undefined. */
export function rowPrefix(id: string, table: string): string | undefined {
  const i = indexAfter(table, id);
  return i === undefined ? undefined : `${table}.${i}`;
}

/** The row index of a cell id inside `table`, or -1. */
export function rowIndex(id: string, table: string): number {
  const i = indexAfter(table, id);
  return i === undefined ? -1 : Number(i);
}

export type { Readers } from './values';

/** Reads of one check's field: the data, a number and a text of another field. */
export function readers(ctx: FormRuleContext): Readers {
  return {
    ...readersOf((id) => ctx.getData(id)),
    cells: (rowId: string, names: readonly string[]): unknown[] =>
      ctx.getCells ? ctx.getCells(rowId, names) : names.map((c) => ctx.getData(`${rowId}.${c}`)),
    mark: () => ctx.changeMark?.(),
    writtenSince: (mark: ChangeMark) => ctx.writtenSince?.(mark),
  };
}

/** The two rules a merged rule runs, so a tool can read what each of them raises. */
export const mergedParts = new WeakMap<object, readonly unknown[]>();

/** Several checks of one field: the first verdict or save error wins; other rules: the later one. */
export function mergeOverrides(a: RuleOverrides | undefined, b: RuleOverrides | undefined): RuleOverrides {
  if (!a) return b ?? {};
  if (!b) return a;
  const out: RuleOverrides = { ...a, ...b };
  // Shown and editable only where every part allows it.
  for (const k of ['isAvailable', 'isEditable'] as const) {
    const [x, y] = [a[k], b[k]];
    if (x && y) out[k] = (e) => !!x(e) && !!y(e);
  }
  for (const k of ['checks', 'checksFirst'] as const) {
    const [x, y] = [a[k], b[k]];
    if (x && y) mergedParts.set((out[k] = (e) => x(e) ?? y(e)), [x, y]);
  }
  if (a.saveValidation && b.saveValidation) {
    const [x, y] = [a.saveValidation, b.saveValidation];
    out.saveValidation = (e) => x(e) || y(e);
    mergedParts.set(out.saveValidation, [x, y]);
  }
  return out;
}

export function mergeAll(...maps: Array<Record<string, RuleOverrides>>): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const m of maps) for (const [k, o] of Object.entries(m)) out[k] = mergeOverrides(out[k], o);
  return out;
}

/** The rules of one schedule key out of rules that span several keys. */
export function rulesOfKey(key: string, rules: Record<string, RuleOverrides>): Record<string, RuleOverrides> {
  return Object.fromEntries(Object.entries(rules).filter(([id]) => id === key || id.startsWith(`${key}.`)));
}
