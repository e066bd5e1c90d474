// For the forms' specs: where the whole-return check's messages lead a
// person. Over a return, every message's route is opened as the router
// would, its closed panels opened, and the field it names looked up: an
// enabled input, drop-down, date box or choice can change the answer; fixed
// text, a disabled control or no control at all cannot.
import { expect, it } from 'vitest';
import { getMapKey } from '../../engine/paths';
import { JSONService } from '../../engine/services/json.service';
import type { ReturnError } from '../../engine/validation';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { visitScreens, type OpenScreen, type VisitedForm } from './screen-visits';

export type Landing = 'input' | 'fixed' | 'disabled' | 'missing' | 'no screen';

/** The screen a message's route opens, with the row id a row page's route ends in. */
export function screenOfRoute(screens: readonly ScreenSpec[], route: string): { spec: ScreenSpec; rowId: string | null } | undefined {
  for (const spec of screens) {
    const re = new RegExp(`^${spec.path.replace(/[.]/g, '\\.').replace(':id', '([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)*\\.\\d+)')}$`);
    const m = re.exec(route);
    if (m) return { spec, rowId: m[1] ?? null };
  }
  return undefined;
}

/** Opens every closed panel of the page, those inside opened ones too. */
function openPanels(screen: OpenScreen): void {
  for (let round = 0; round < 5; round++) {
    const closed = [...screen.el.querySelectorAll<HTMLButtonElement>('[data-panel][aria-expanded="false"]')];
    if (closed.length === 0) return;
    for (const b of closed) b.click();
    screen.fixture.detectChanges();
  }
}

/** How the page draws the field `id`: something a person can change, or not. */
export function landingOf(el: HTMLElement, id: string, group = false): Landing {
  if (group) {
    // A message on a group or a list is answered by the controls inside it.
    const inside = [...el.querySelectorAll<HTMLInputElement | HTMLSelectElement>(`input[name^="${id}."], select[name^="${id}."], textarea[name^="${id}."], [id^="${id}."][id$="_input"]`)];
    return inside.some((c) => !c.disabled && c.type !== 'hidden') ? 'input' : inside.length > 0 ? 'disabled' : 'missing';
  }
  const named = [...el.querySelectorAll<HTMLElement>(`[name="${id}"]`)];
  const date = el.querySelector<HTMLInputElement>(`[id="${id}_input"]`);
  if (date) return date.disabled ? 'disabled' : 'input';
  if (named.length === 0) return 'missing';
  const controls = named.filter((c): c is HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement => c instanceof HTMLInputElement || c instanceof HTMLSelectElement || c instanceof HTMLTextAreaElement);
  const live = controls.filter((c) => !(c instanceof HTMLInputElement && c.type === 'hidden'));
  if (live.some((c) => !c.disabled)) return 'input';
  return live.length > 0 ? 'disabled' : 'fixed';
}

/** The routes of the engine's own pages (verification, bank accounts), which the form's screens do not draw. */
const ENGINE_PAGE = /(^$)|(bankaccountdtls-(addtnlbankdetails|foreignbankdetails)\/)/;

/** Each message of the whole-return check over the form's return (once per field), with where it lands. */
export function askedLandings(form: VisitedForm): Array<{ id: string; path: string; landing: Landing }> {
  const { open } = visitScreens(form);
  const seen = new Set<string>();
  const errors: ReturnError[] = JSONService.engine.validateJSON().filter((e) => !ENGINE_PAGE.test(e.path) && !seen.has(e.id) && !!seen.add(e.id));
  const out: Array<{ id: string; path: string; landing: Landing }> = [];
  for (const e of errors) {
    const at = screenOfRoute(form.screens, e.path);
    if (!at) {
      out.push({ id: e.id, path: e.path, landing: 'no screen' });
      continue;
    }
    const screen = open(at.spec.fieldId, at.rowId);
    openPanels(screen);
    const type = JSONService.engine.fields.get(getMapKey(e.id))?.DataType;
    out.push({ id: e.id, path: e.path, landing: landingOf(screen.el, e.id, type === 'object' || type === 'array') });
  }
  return out;
}

/**
 * A form's spec: over each of its returns, every field the whole-return check
 * asks for can be typed or chosen on the page its message opens, except the
 * fields the form computes (`computed`: field key and why).
 */
export function askedFieldsSpecs(form: Omit<VisitedForm, 'doc'>, returns: Readonly<Record<string, unknown>>, computed: Readonly<Record<string, string>> = {}): void {
  it.for(Object.entries(returns))('%s: every field validation asks for can be answered where its message leads', { timeout: 240000 }, ([, doc]) => {
    const landings = askedLandings({ ...form, doc });
    expect(landings.length).toBeGreaterThan(0);
    const blocked = landings.filter((l) => l.landing !== 'input' && !(getMapKey(l.id) in computed));
    expect(blocked.map((l) => `${l.id} (${l.landing}) <- ${l.path}`)).toEqual([]);
  });
}
