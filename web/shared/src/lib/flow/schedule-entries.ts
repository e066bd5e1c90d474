// Whether a schedule holds something the user brought: a pre-filled, imported
// or typed value. Empty rows, a type's default and what the engine owns
// (computed figures, defaults its formulas write) do not count.
import type { OwnsValue } from '../engine/formula-owner';

/** A leaf that says nothing: no value, an empty text, a zero amount, an unticked box. */
const blank = (v: unknown) => v === undefined || v === null || v === '' || v === 0 || v === false || v === 'false';

/** Whether `value`, stored at the concrete id `id`, holds a leaf of the user's. */
export function holdsOwnEntry(value: unknown, id: string, owns: OwnsValue): boolean {
  if (Array.isArray(value)) return value.some((row, i) => holdsOwnEntry(row, `${id}.${i}`, owns));
  if (value !== null && typeof value === 'object') {
    return Object.entries(value).some(([k, v]) => holdsOwnEntry(v, `${id}.${k}`, owns));
  }
  return !blank(value) && !owns(id, value);
}
