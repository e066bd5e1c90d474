// Back on every page of a form, as a person meets it: an answer changed, then
// Back asks "Discard the changes on this page?"; "Stay" keeps the page as it
// is, "Discard" leaves it, the record as it was and the page, opened again,
// showing the draft's value. Each form runs it over its screens with a thin
// spec (`backWalkSpecs`).
import { TestBed } from '@angular/core/testing';
import { expect, it, type Mock } from 'vitest';
import { JSONService } from '../../engine/services/json.service';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { DISCARD_CHANGES, type DialogResult } from '../dialogs';
import { ScreenDialogsService } from '../ui/screen-dialogs.service';
import { shownAnswers, visitScreens, type OpenScreen, type VisitedForm } from './screen-visits';

/** Controls a person types into or chooses from (not the widgets the engine draws, which carry their own Back). */
const TYPEABLE = 'form select[name], form input[name]:not([type=hidden]):not([type=radio]):not([type=checkbox]):not([type=file])';

/** The first answer of the page a person can change, and a value other than the one it shows. */
export function firstChange(el: HTMLElement): { name: string; was: string; value: string } | undefined {
  for (const c of el.querySelectorAll<HTMLInputElement | HTMLSelectElement>(TYPEABLE)) {
    if (c.disabled || (c instanceof HTMLInputElement && c.readOnly) || c.closest('lib-return-file-sec, lib-bank-details-accordion')) continue;
    const name = c.getAttribute('name')!;
    if (c instanceof HTMLSelectElement) {
      const other = [...c.options].map((o) => o.value).find((v) => v !== '' && v !== c.value);
      if (other !== undefined) return { name, was: c.value, value: other };
      continue;
    }
    const was = c.value;
    const plain = was.replace(/,/g, '');
    if (c.classList.contains('amount')) return { name, was, value: String((Number(plain) || 0) + 1234) };
    if (c.classList.contains('typed-date')) continue;
    return { name, was, value: was === 'A' ? 'B' : 'A' };
  }
  return undefined;
}

/** The page's concrete id for a screen: a row page opens its first row (a new row where the table has none). */
const rowIdOf = (s: ScreenSpec) => (s.rowPage ? `${s.fieldId}.0` : null);

const answered = (r: DialogResult | undefined) => Promise.resolve(r);
const settle = () => new Promise((r) => setTimeout(r, 0));
const held = () => JSON.stringify(JSONService.engine.record.held);

/** The test pop-up of the open form (a mock that answers as it is told). */
const popupMock = () => (TestBed.inject(ScreenDialogsService) as unknown as { popup: Mock }).popup;

/**
 * Presses the page's Back; when the page asks, answers "Discard" or "Stay".
 * Resolves whether the question was asked.
 */
export async function pressBack(screen: OpenScreen, answer: 'Discard' | 'Stay' = 'Stay'): Promise<boolean> {
  const popup = popupMock();
  const from = popup.mock.calls.length;
  popup.mockImplementationOnce((data: { contentKey?: string }) =>
    answered(data?.contentKey === DISCARD_CHANGES.contentKey && answer === 'Discard' ? { event: 'true' } : { event: 'false' }),
  );
  screen.click('#screen-back');
  await settle();
  screen.fixture.detectChanges();
  const wasAsked = asked(popup, from) > 0;
  // Not asked: the answer prepared is not used by a later pop-up.
  if (!wasAsked) popup.mockReset().mockResolvedValue(undefined);
  return wasAsked;
}

/** How often the Back question was asked since `from` calls of the pop-up. */
const asked = (popup: Mock, from: number) => popup.mock.calls.slice(from).filter((c) => (c[0] as { contentKey?: string })?.contentKey === DISCARD_CHANGES.contentKey).length;

/**
 * One page: opened, an answer changed, Back answered "Stay" (still there,
 * the answer shown), then Back answered "Discard" (left, the record as before
 * the change); opened again, it shows what it showed first. A page with
 * nothing a person can change is only left by Back, which asks nothing.
 */
export async function backOnChangedPage(open: (fieldId: string, id?: string | null) => OpenScreen, navigate: Mock, spec: ScreenSpec) {
  const popup = popupMock();
  const page = open(spec.fieldId, rowIdOf(spec));
  const change = firstChange(page.el);
  const navigations = navigate.mock.calls.length;
  if (!change) return { change, unchanged: { asked: await pressBack(page), left: navigate.mock.calls.length > navigations } };
  const before = held();
  page.type(change.name, change.value);
  const typed = shownAnswers(page.el)[change.name];
  const calls = popup.mock.calls.length;

  popup.mockImplementationOnce(() => answered({ event: 'false' }));
  page.click('#screen-back');
  await settle();
  page.fixture.detectChanges();
  const stay = { asked: asked(popup, calls), left: navigate.mock.calls.length > navigations, shows: shownAnswers(page.el)[change.name] };

  popup.mockImplementationOnce(() => answered({ event: 'true' }));
  page.click('#screen-back');
  await settle();
  const discard = { asked: asked(popup, calls) - stay.asked, left: navigate.mock.calls.length > navigations, recordKept: held() === before };
  page.leave();
  const reopened = shownAnswers(open(spec.fieldId, rowIdOf(spec)).el)[change.name];
  return { change, typed, stay, discard, reopened };
}

const WALK_MS = 180_000;

/** Every page of the form: a changed page left by Back asks, "Stay" keeps it, "Discard" drops the change. */
export function backWalkSpecs(form: VisitedForm, screens: readonly ScreenSpec[] = form.screens): void {
  it.for(screens.map((s) => [s.fieldId, s] as const))('%s: Back on a changed page asks; Stay keeps, Discard drops', { timeout: WALK_MS }, async ([, spec]) => {
    const { open, navigate } = visitScreens(form);
    const r = await backOnChangedPage(open, navigate, spec);
    if (!r.change) {
      // Nothing on it a person changes: Back just goes back.
      expect(r.unchanged).toEqual({ asked: false, left: true });
      return;
    }
    expect(r.stay).toEqual({ asked: 1, left: false, shows: r.typed });
    expect(r.discard).toEqual({ asked: 1, left: true, recordKept: true });
    expect([r.change.name, r.reopened]).toEqual([r.change.name, r.change.was]);
  });
}
