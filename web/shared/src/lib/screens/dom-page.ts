// The page adapter of edit screens over their form element: controls are
// read from the DOM; verdicts go into each field's `<id>_err` holder.

import { RuleVerdict } from '../engine/types';
import { ControlKind } from '../engine/page-cycle';
import { ScreenControl, ScreenPage } from './edit-screen';
import { amountText, groupedInputText } from './shown-value';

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
// value read from it is the plain number.
const valueOf = (el: Element) => {
  if (el.tagName.toLowerCase() === 'output') return el.getAttribute('data-value') ?? el.textContent ?? '';
  const v = (el as HTMLInputElement).value ?? '';
  return el.classList.contains('amount') ? v.replace(/,/g, '') : v;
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

export class DomPage implements ScreenPage {
  constructor(
    protected root: HTMLElement,
    /** Translates a verdict's key for the message holder. */
    protected translate: (key: string, params: Record<string, unknown>) => string = (k) => k,
  ) {}

  protected elements(): Element[] {
    return [...this.root.querySelectorAll(CONTROLS)];
  }

  controls(): ScreenControl[] {
    return this.elements().map(readControl);
  }

  setData(id: string, value: unknown): void {
    const v = value === undefined || value === null ? '' : String(value);
    for (const el of this.elements().filter((e) => e.getAttribute('name') === id)) writeControl(el, v);
  }

  show(id: string, [err, warn, params]: RuleVerdict): void {
    const holder = this.root.querySelector(byId(`${id}_err`));
    if (!holder) return;
    const key = err || warn;
    holder.textContent = key ? this.translate(key, params) : '';
    holder.setAttribute('data-type', err ? 'error' : warn ? 'warning' : 'error');
    holder.classList.toggle('has-message', !!key);
  }

  clear(id: string): void {
    this.setData(id, '');
  }

  focus(id: string): void {
    (this.root.querySelector(byId(id)) as HTMLElement | null)?.focus();
  }
}
