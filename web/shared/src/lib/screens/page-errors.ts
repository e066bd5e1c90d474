// What a Confirm that failed tells the person: every field it refused, by
// label and message in the page's order, and the first of them in view.
import { byId } from './dom-page';

export interface PageError {
  id: string;
  label: string;
  text: string;
}

/** The element a field's error points at: a hidden value's visible box or list, else the field itself. */
export function errorTarget(root: HTMLElement, id: string): HTMLElement | null {
  const el = root.querySelector<HTMLElement>(byId(id));
  // The page's own check (a balance across it) is told in the page's message holder.
  if (el instanceof HTMLFormElement) return root.querySelector<HTMLElement>(byId(`${id}_err`)) ?? el;
  if (el instanceof HTMLInputElement && el.type === 'hidden') {
    return root.querySelector<HTMLElement>(byId(`${id}_input`)) ?? root.querySelector<HTMLElement>(byId(`${id}_select`)) ?? el;
  }
  if (el) return el;
  // A radio group or a field of a group: its first control, else its message.
  return root.querySelector<HTMLElement>(`[name="${id.replace(/["\\]/g, '\\$&')}"]`) ?? root.querySelector<HTMLElement>(byId(`${id}_err`));
}

/** The label a person reads for a field: the page's own label of it, else the given text. */
function labelOf(root: HTMLElement, id: string, fallback: (id: string) => string): string {
  const label = root.querySelector(`label[for="${id.replace(/["\\]/g, '\\$&')}"]`)?.textContent?.trim();
  return label || fallback(id);
}

/**
 * The errors shown, each field once (its first message), in the order of the
 * page; errors of fields the page does not draw (rows out of view) follow.
 */
export function pageErrors(root: HTMLElement, shown: ReadonlyArray<{ id: string; text: string }>, fallbackLabel: (id: string) => string): PageError[] {
  const seen = new Map<string, PageError>();
  for (const e of shown) if (!seen.has(e.id)) seen.set(e.id, { id: e.id, label: labelOf(root, e.id, fallbackLabel), text: e.text });
  const place = new Map([...seen.keys()].map((id) => [id, errorTarget(root, id)]));
  return [...seen.values()].sort((a, b) => {
    const x = place.get(a.id);
    const y = place.get(b.id);
    if (!x || !y) return x ? -1 : y ? 1 : 0;
    if (x === y) return 0;
    return x.compareDocumentPosition(y) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1;
  });
}

/** Scrolls an error's field into view and focuses it (a computed line takes the focus to be read); false when it is not drawn. */
export function focusError(root: HTMLElement, id: string): boolean {
  const el = errorTarget(root, id);
  if (!el) return false;
  el.scrollIntoView?.({ block: 'center' });
  if (!el.matches('input, select, textarea, button, a[href]')) el.tabIndex = -1;
  el.focus();
  return true;
}
