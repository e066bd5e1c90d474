// The page adapter of edit screens over their form element: controls are
// read from the DOM; verdicts go into each field's `<id>_err` holder.

import { RuleVerdict } from '../engine/types';
import { ControlKind } from '../engine/page-cycle';
import { ScreenControl, ScreenPage } from './edit-screen';
import { amountText, groupedInputText, plainAmountText } from './shown-value';
import { shownDate } from './date-text';

function kindOf(el: Element): ControlKind {
  const tag = el.tagName.toLowerCase();
  if (tag === 'select') return 'select';
  if (tag === 'textarea') return 'textarea';
  if (tag === 'fieldset') return 'fieldset';
  if (tag === 'output') return 'output';
  const type = (el.getAttribute('type') ?? 'text').toLowerCase();
  if (type === 'radio' || type === 'checkbox' || type === 'hidden') return type;
  if (el.classList.contains('date-input')) return 'date';
  return 'input';
}

// An amount input shows its value grouped while it is not being edited; the
// value read from it is the plain number (a stray comma stays, for its check).
const valueOf = (el: Element) => {
  if (el.tagName.toLowerCase() === 'output') return el.getAttribute('data-value') ?? el.textContent ?? '';
  const v = (el as HTMLInputElement).value ?? '';
  return el.classList.contains('amount') ? plainAmountText(v) : v;
};

/** Ids hold points, so they are matched as attribute values. */
export const byId = (id: string) => `[id="${id.replace(/["\\]/g, '\\$&')}"]`;

export const CONTROLS = 'input[name], select[name], textarea[name], output[name], fieldset[name]';

/** A control as the screens read it. */
export function readControl(el: Element): ScreenControl {
  return {
    name: el.getAttribute('name')!,
    kind: kindOf(el),
    value: valueOf(el),
    checked: (el as HTMLInputElement).checked,
    disabled: (el as HTMLInputElement).disabled,
    dataErr: el.getAttribute('data-err') === 'true',
    masked: el.classList.contains('masked-output'),
    amount: el.classList.contains('amount'),
  };
}

/** Values an output shows in the page's words, not as stored: a date, a flag. */
const WORDED = /^(\d{4}-\d{2}-\d{2}|true|false)$/;

/** Shows a value in a control: radios by their value, check boxes by "true". */
export function writeControl(el: Element, v: string): void {
  const kind = kindOf(el);
  if (kind === 'output') {
    el.textContent = el.classList.contains('amount') ? amountText(v) : v;
    // Save reads an output's data-value first: it must hold what is shown.
    if (el.hasAttribute('data-value')) el.setAttribute('data-value', v);
  } else if (kind === 'radio') (el as HTMLInputElement).checked = (el as HTMLInputElement).value === v;
  else if (kind === 'checkbox') (el as HTMLInputElement).checked = v === 'true';
  else if (el.classList.contains('amount') && el.ownerDocument.activeElement !== el) (el as HTMLInputElement).value = groupedInputText(v);
  else (el as HTMLInputElement).value = v;
}

/** Adds or removes one id of an element's `aria-describedby` list, keeping the others. */
function setDescribedBy(el: Element, ref: string, on: boolean): void {
  if (!ref) return;
  const refs = (el.getAttribute('aria-describedby') ?? '').split(/\s+/).filter((r) => r && r !== ref);
  if (on) refs.push(ref);
  if (refs.length) el.setAttribute('aria-describedby', refs.join(' '));
  else el.removeAttribute('aria-describedby');
}

export class DomPage implements ScreenPage {
  /** The errors shown since the page's messages were last cleared: the field's id and the text shown. */
  readonly shownErrors: Array<{ id: string; text: string }> = [];

  constructor(
    protected root: HTMLElement,
    /** Translates a verdict's key for the message holder. */
    protected translate: (key: string, params: Record<string, unknown>) => string = (k) => k,
    /** What a coded output shows for a stored code; without it the code itself. */
    protected shown?: (id: string, value: string) => string,
  ) {}

  protected elements(): Element[] {
    return [...this.root.querySelectorAll(CONTROLS)];
  }

  controls(): ScreenControl[] {
    return this.elements().map(readControl);
  }

  setData(id: string, value: unknown): void {
    const v = value === undefined || value === null ? '' : String(value);
    // By name at once: a page recomputed whole sets hundreds of values.
    const named = this.root.querySelectorAll(`[name="${id.replace(/["\\]/g, '\\$&')}"]`);
    for (const el of named) {
      if (!el.matches(CONTROLS)) continue;
      writeControl(el, v);
      // An output shows a code as its text (its data-code is there, empty, while it holds none), and a date as
      // DD/MM/YYYY and a flag as Yes or No as the page words them; an amount is grouped as written.
      if (this.shown && kindOf(el) === 'output' && (el.hasAttribute('data-code') || WORDED.test(v))) {
        el.textContent = this.shown(id, v);
        if (el.hasAttribute('data-code')) el.setAttribute('data-code', v);
      }
      // A typed date's box follows its hidden control, as DD/MM/YYYY.
      if (kindOf(el) === 'hidden') {
        const box = this.root.querySelector(byId(`${id}_input`));
        if (box?.classList.contains('typed-date')) (box as HTMLInputElement).value = shownDate(v);
      }
    }
  }

  /**
   * The holder of an id's messages: `<id>_err`, else that of the nearest
   * shorter id (a field inside a group shows in the group's holder).
   */
  holderOf(id: string): Element | null {
    const parts = id.split('.');
    for (let n = parts.length; n >= 1; n--) {
      const holder = this.root.querySelector(byId(`${parts.slice(0, n).join('.')}_err`));
      if (holder) return holder;
    }
    return null;
  }

  /** The control assistive technology reads for a field: a hidden input's visible companion. */
  fieldElement(id: string): Element | null {
    const el = this.root.querySelector(byId(id));
    if (el && el.getAttribute('type') === 'hidden') {
      return this.root.querySelector(byId(`${id}_input`)) ?? this.root.querySelector(byId(`${id}_select`)) ?? el;
    }
    return el;
  }

  show(id: string, [err, warn, params]: RuleVerdict): void {
    const holder = this.holderOf(id);
    const field = this.fieldElement(id);
    const key = err || warn;
    const text = key ? this.translate(key, params) : '';
    // Named even where no holder shows it: the page's list of errors is then the only place it is read.
    if (err) this.shownErrors.push({ id, text });
    if (!holder) return;
    holder.textContent = text;
    holder.setAttribute('data-type', err ? 'error' : warn ? 'warning' : 'error');
    holder.classList.toggle('has-message', !!key);
    if (key) holder.setAttribute('role', err ? 'alert' : 'status');
    else holder.removeAttribute('role');
    if (!field) return;
    // The field says it is in error and which text tells why.
    if (err) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
    setDescribedBy(field, holder.id, !!key);
  }

  /** Every message of the page cleared, before the page is checked again. */
  clearAll(): void {
    this.shownErrors.length = 0;
    for (const holder of this.root.querySelectorAll('[id$="_err"]')) {
      holder.textContent = '';
      holder.classList.remove('has-message', 'error', 'warning');
      holder.setAttribute('data-type', 'error');
      holder.removeAttribute('role');
    }
    for (const el of this.root.querySelectorAll('[aria-invalid]')) el.removeAttribute('aria-invalid');
    for (const el of this.root.querySelectorAll('[aria-describedby]')) {
      for (const ref of (el.getAttribute('aria-describedby') ?? '').split(/\s+/)) if (ref.endsWith('_err')) setDescribedBy(el, ref, false);
    }
  }

  clear(id: string): void {
    this.setData(id, '');
  }

  focus(id: string): void {
    (this.root.querySelector(byId(id)) as HTMLElement | null)?.focus();
  }
}
