// Fields the pre-fill or the profile supplies are locked, but only while the
// draft holds a value for them that passes the field's basic check: a lock
// never hides a field that validation will then ask for. The draft's value
// decides, not the page's, so a field being typed stays an input until its
// page is confirmed.
import { checkBasic } from '../engine/messages';
import { getMapKey } from '../engine/paths';
import type { FieldElement } from '../engine/types';
import { str, type FormRuleContext } from './rule-kit';

const always = () => true;

/** Whether the draft holds a value at `id` that its field's basic check accepts. */
export function filledValid(ctx: FormRuleContext, id: string): boolean {
  const v = ctx.storedData ? ctx.storedData(id) : ctx.getData(id);
  if (str(v).trim() === '') return false;
  const meta = ctx.fields.get(getMapKey(id));
  if (!meta) return true;
  const [fault] = checkBasic(ctx.fields, { id, name: id, value: str(v) }, meta.Pattern, meta.DataType, meta.Min, meta.Max);
  return fault === '';
}

/**
 * `isEditable` of a field locked while `locked()` holds (always, by default):
 * editable whenever its draft value is empty or invalid.
 */
export function lockedWhenFilled(ctx: FormRuleContext, locked: () => boolean = always): (e: FieldElement) => boolean {
  return (e) => !(locked() && filledValid(ctx, e.name ?? e.id));
}

/** `isEditable` of a group of such fields: open while any of `ids` is empty or invalid. */
export function groupLockedWhenFilled(ctx: FormRuleContext, ids: readonly string[], locked: () => boolean = always): () => boolean {
  return () => !(locked() && ids.every((id) => filledValid(ctx, id)));
}
