// A form's edit screens in TestBed, opened one after the other as the router
// would: the screen left is destroyed before the next one is created. With
// the walk that answers what a page asks and reads back what it shows, the
// form specs check that a page keeps its answers across what the user does
// elsewhere (a sub-page, a payment, a Back).
import type { Type } from '@angular/core';
import { TestBed, type ComponentFixture } from '@angular/core/testing';
import { expect, it } from 'vitest';
import { JSONService } from '../../engine/services/json.service';
import { screenTestBed } from './screen-bed';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { getMapKey } from '../../engine/paths';
import { shownDate } from '../date-text';
import { validCellText } from './cell-values';
import type { CellOverride } from './row-walk';

export interface VisitedForm {
  formId: string;
  component: Type<unknown>;
  screens: readonly ScreenSpec[];
  /** The return the session starts from (imported). */
  doc: unknown;
  /** Registration of the form once the test module is set up (`enter('select')` or the like). */
  enter(): void;
  /**
   * Fields whose rules tie them to others in a way the walk's generic answers
   * miss: what is answered there instead ("" leaves the field as it is), and why.
   */
  answers?: Readonly<Record<string, CellOverride>>;
}

export interface OpenScreen {
  el: HTMLElement;
  fixture: ComponentFixture<unknown>;
  /** A choice or a typed value, as the page's change event hands it on. */
  type(name: string, value: string): void;
  click(selector: string): void;
  /** Leaves the screen (the router destroys it when another opens). */
  leave(): void;
  /** The form's answers in place of the walk's own (`VisitedForm.answers`). */
  answers: Readonly<Record<string, CellOverride>>;
}

/** Registers the form over `doc` and returns `open`, which leaves the screen open before it. */
export function visitScreens(form: VisitedForm) {
  const { navigate, routeTo } = screenTestBed(form.formId, form.doc, [form.component]);
  form.enter();
  let current: OpenScreen | undefined;
  const open = (fieldId: string, id: string | null = null): OpenScreen => {
    current?.leave();
    const spec = form.screens.find((s) => s.fieldId === fieldId);
    if (!spec) throw new Error(`no screen ${fieldId}`);
    routeTo(spec, id);
    const fixture = TestBed.createComponent(form.component);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    let left = false;
    const screen: OpenScreen = {
      el,
      fixture,
      answers: form.answers ?? {},
      type: (name, value) => {
        const f = el.querySelector(`[name="${name}"]`) as HTMLInputElement;
        f.value = value;
        f.dispatchEvent(new Event('change'));
        fixture.detectChanges();
      },
      click: (selector) => {
        (el.querySelector(selector) as HTMLElement).click();
        fixture.detectChanges();
      },
      leave: () => {
        if (left) return;
        left = true;
        fixture.destroy();
      },
    };
    return (current = screen);
  };
  return { open, navigate };
}

/** What the page shows in each of its named inputs and drop-downs (not the bank panel's or a widget's own). */
export function shownAnswers(el: HTMLElement): Record<string, string> {
  const out: Record<string, string> = {};
  for (const c of el.querySelectorAll<HTMLInputElement | HTMLSelectElement>('form select[name], form input[name]:not([type=radio]):not([type=checkbox]):not([type=file])')) {
    const name = c.getAttribute('name')!;
    if (!c.closest('lib-return-file-sec, lib-bank-details-accordion') && !(name in out)) out[name] = c.value;
  }
  return out;
}

/**
 * Answers what the page asks: each drop-down still unanswered gets its first
 * code, each empty amount box an amount (a field the form answers itself
 * gets that answer); questions the answers bring up are answered in turn.
 * Returns what the page then shows.
 */
export function answerPage(screen: OpenScreen): Record<string, string> {
  const done = new Set<string>();
  for (let round = 0; round < 6; round++) {
    let more = false;
    for (const c of screen.el.querySelectorAll<HTMLInputElement | HTMLSelectElement>('form select[name], form input.amount[name]')) {
      const name = c.getAttribute('name')!;
      if (done.has(name) || c.closest('lib-return-file-sec, lib-bank-details-accordion') || c.disabled) continue;
      done.add(name);
      const given = screen.answers[name];
      if (given) {
        if (given.text !== '' && c.value !== given.text) screen.type(name, given.text);
        more = true;
        continue;
      }
      if (c instanceof HTMLSelectElement) {
        const codes = [...c.options].map((o) => o.value).filter((v) => v !== '');
        if (codes.length === 0 || c.value !== '') continue;
        screen.type(name, codes[0]);
      } else if (c.value === '' || c.value === '0') screen.type(name, String(1000 + done.size));
      more = true;
    }
    if (!more) break;
  }
  return shownAnswers(screen.el);
}

/**
 * An answer the field takes, for a question a refused Confirm names: "No"
 * where it is a choice of yes and no (which asks nothing further), else its
 * first code, or a value its field takes (an amount, a date, a text of its
 * pattern and length).
 */
function takenAnswer(el: HTMLElement, name: string, answers: OpenScreen['answers']): { control: Element; text: string } | undefined {
  const c = el.querySelector<HTMLInputElement | HTMLSelectElement>(`[name="${name.replace(/["\\]/g, '\\$&')}"]`);
  if (!c || c.disabled || c.closest('lib-return-file-sec, lib-bank-details-accordion')) return undefined;
  const given = answers[name];
  if (given) return { control: c, text: given.text };
  if (c instanceof HTMLInputElement && c.type === 'radio') {
    const values = [...el.querySelectorAll<HTMLInputElement>(`input[type="radio"][name="${name}"]`)].map((r) => r.value);
    return { control: c, text: values.find((v) => v === 'N' || v === 'NO') ?? values[0] ?? '' };
  }
  if (c instanceof HTMLSelectElement) {
    const codes = [...c.options].map((o) => o.value).filter((v) => v !== '');
    return { control: c, text: codes.find((v) => v === 'N' || v === 'NO') ?? codes[0] ?? '' };
  }
  const meta = JSONService.engine.fields.get(getMapKey(name));
  return meta ? { control: c, text: validCellText(meta) } : undefined;
}

/** Types an answer as a person would: a date as DD/MM/YYYY into its text box, a choice by clicking it. */
function typeAnswer(screen: OpenScreen, name: string, text: string): void {
  const radio = screen.el.querySelector<HTMLInputElement>(`input[type="radio"][name="${name}"][value="${text}"]`);
  if (radio) {
    radio.click();
    screen.fixture.detectChanges();
    return;
  }
  const dateBox = screen.el.querySelector<HTMLInputElement>(`[id="${name}_input"]`);
  if (dateBox) {
    dateBox.value = shownDate(text);
    // Typed, then left: a calendar box reads what was typed as it is typed.
    for (const ev of ['input', 'change', 'blur']) dateBox.dispatchEvent(new Event(ev));
    screen.fixture.detectChanges();
    return;
  }
  screen.type(name, text);
}

/**
 * Confirm, as a person meets a refusal: each question the page then names
 * (a text, a date, a choice the answers brought up) is answered with a value
 * its field takes and Confirm pressed again, a few rounds, as each answer may
 * ask the next. Returns the messages of a Confirm still refused (none:
 * taken); `typed` gets each answer typed, by control name.
 */
export function confirmAnswering(screen: OpenScreen, typed: Map<string, string> = new Map()): string[] {
  screen.click('#screen-confirm');
  const answered = new Set<string>();
  for (let round = 0; round < 4; round++) {
    const shown = pageMessages(screen.el);
    if (shown.length === 0) return [];
    const asked = [...new Set(shown.map((m) => m.slice(0, m.indexOf(': '))))].filter((id) => !answered.has(id));
    // A refused Confirm closes the panels without an error: all are opened to answer in them.
    if (screen.el.querySelector('#expand-all')) screen.click('#expand-all');
    let any = false;
    for (const id of asked) {
      answered.add(id);
      const a = takenAnswer(screen.el, id, screen.answers);
      if (!a || a.text === '') continue;
      typeAnswer(screen, id, a.text);
      typed.set(id, a.text);
      any = true;
    }
    if (!any) return shown;
    screen.click('#screen-confirm');
  }
  return pageMessages(screen.el);
}

/** The pages that lead to sub-pages (pages of their own or rows of their tables), each with those sub-pages. */
export function pagesWithSubPages(screens: readonly ScreenSpec[]): Array<{ page: string; subPages: ScreenSpec[] }> {
  const out = new Map<string, ScreenSpec[]>();
  for (const s of screens) {
    const parent = s.parentPath && screens.find((p) => p.path === s.parentPath);
    if (parent) out.set(parent.fieldId, [...(out.get(parent.fieldId) ?? []), s]);
  }
  return [...out].map(([page, subPages]) => ({ page, subPages }));
}

/** The page's whole computation, as it runs when the page shows (rules may clear answers that do not apply). */
export function settle(screen: OpenScreen): Record<string, string> {
  (screen.fixture.componentInstance as { refreshPage(): void }).refreshPage();
  return shownAnswers(screen.el);
}

/**
 * Answers the page, then visits each of its sub-pages as a person would (a
 * sub-page of its own is confirmed, a row page opened and left by Back) and
 * comes back: returns what the page showed when left and when shown again.
 */
export function visitSubPages(open: (fieldId: string, id?: string | null) => OpenScreen, page: string, subPages: readonly ScreenSpec[]) {
  const parent = open(page);
  answerPage(parent);
  const left = settle(parent);
  for (const s of subPages) {
    const sub = open(s.fieldId, s.rowPage ? `${s.fieldId}.0` : null);
    sub.click(!s.rowPage && sub.el.querySelector('#screen-confirm') ? '#screen-confirm' : '#screen-back');
  }
  return { left, shown: shownAnswers(open(page).el) };
}

/** The page answered, then `field` switched to another of its codes and back: what it showed before, and after. */
export function switchAndBack(screen: OpenScreen, field: string): { left: Record<string, string>; shown: Record<string, string> } {
  answerPage(screen);
  const left = settle(screen);
  const box = screen.el.querySelector(`select[name="${field}"]`) as HTMLSelectElement | null;
  if (!box) throw new Error(`${field} is not asked`);
  const other = [...box.options].map((o) => o.value).find((v) => v !== '' && v !== box.value);
  if (other === undefined) throw new Error(`${field} has one code`);
  const was = box.value;
  screen.type(field, other);
  screen.type(field, was);
  return { left, shown: shownAnswers(screen.el) };
}

const VISIT_MS = 180_000;

/** The shown answers that the draft does not hold as shown (amounts compared without grouping). */
export function answersNotInDraft(shown: Record<string, string>): Array<[string, string, string]> {
  const plain = (v: string) => v.replace(/,/g, '').replace(/^₹\s*/, '').trim();
  const out: Array<[string, string, string]> = [];
  for (const [id, v] of Object.entries(shown)) {
    if (plain(v) === '') continue;
    const raw = JSONService.engine.record.getRawDataByKey(id);
    const held = raw === null || raw === undefined ? '' : String(raw);
    if (held !== plain(v) && Number(held) !== Number(plain(v))) out.push([id, plain(v), held]);
  }
  return out;
}

/** The errors shown under the page's fields, each after its field's id; a warning lets Confirm through, so it is none. */
export function fieldErrors(el: HTMLElement): string[] {
  return [...el.querySelectorAll('.field-msg[role="alert"], [data-type="error"].has-message')]
    .filter((m) => m.textContent?.trim())
    .map((m) => `${m.id.replace(/_err$/, '')}: ${m.textContent!.trim()}`)
    .filter((m, i, all) => all.indexOf(m) === i);
}

/** The errors the page shows: under its fields, and in its list of errors. */
export function pageMessages(el: HTMLElement): string[] {
  const under = fieldErrors(el);
  // A refused Confirm also lists errors of fields with no message holder of their own.
  const listed = [...el.querySelectorAll('#page-errors li.page-error')].map((li) => `${li.getAttribute('data-error')}: ${li.textContent!.trim()}`);
  return [...under, ...listed];
}

/** Answers as values: an amount shown with or without its grouping commas (a focused amount shows it plain) is the same answer. */
export function answerValues(shown: Record<string, string>): Record<string, string> {
  return Object.fromEntries(Object.entries(shown).map(([id, v]) => [id, /^-?[\d,]+(\.\d+)?$/.test(v) ? v.replace(/,/g, '') : v]));
}

/**
 * The tests every form runs: each page with sub-pages, answered, its
 * sub-pages visited, shows all its answers again, and on Confirm (what it
 * asks answered, as a person would) holds them all in the draft; with `regime`, the regime
 * answer of that page (asked once the `given` answers are in) switched and
 * switched back keeps the others, there and on the next visit. With
 * `refused`, what Confirm asks is answered too (`confirmAnswering`), and it
 * lists the pages whose Confirm still refuses the walk's answers (page id
 * and why), each checked to name why and keep them, and struck off once it
 * takes them; without it, a page whose Confirm refuses the answers is only
 * checked to name why and keep them.
 */
export function answersKeptSpecs(
  form: VisitedForm,
  regime?: { page: string; field: string; given?: Record<string, string> },
  refused?: Readonly<Record<string, string>>,
): void {
  it.for(pagesWithSubPages(form.screens).map(({ page, subPages }) => [page, subPages.length, subPages] as const))(
    '%s: answers given, its %i sub-pages visited, all still shown',
    { timeout: VISIT_MS },
    ([page, , subPages], { skip }) => {
      const { left, shown } = visitSubPages(visitScreens(form).open, page, subPages);
      // A page of cards only asks nothing itself.
      if (!Object.values(left).some((v) => v !== '' && v !== '0')) skip();
      expect(shown).toEqual(left);
    },
  );
  it.for(pagesWithSubPages(form.screens).map(({ page, subPages }) => [page, subPages] as const))(
    '%s: answered, its sub-pages visited, Confirm: every answer in the draft',
    { timeout: VISIT_MS },
    ([page, subPages], { skip }) => {
      const { open } = visitScreens(form);
      const { left } = visitSubPages(open, page, subPages);
      if (!Object.values(left).some((v) => v !== '' && v !== '0')) skip();
      const back = open(page);
      const typed = new Map<string, string>();
      const still = refused ? confirmAnswering(back, typed) : (back.click('#screen-confirm'), pageMessages(back.el));
      // A page refusing the walk's answers names why and loses none of them; a listed one is struck off once it takes them.
      if (refused ? page in refused : still.length > 0) {
        expect(still, `${page} takes the walk's answers now: strike it off`).not.toEqual([]);
        // A refused Confirm closes the panels without an error: all are opened again to read every answer.
        if (back.el.querySelector('#expand-all')) back.click('#expand-all');
        const shown = answerValues(shownAnswers(back.el));
        // An answer Confirm asked for again shows as typed anew; what was answered besides stands beside them.
        const want = refused ? Object.fromEntries(Object.keys(left).map((id) => [id, typed.get(id) ?? left[id]])) : left;
        expect(refused ? Object.fromEntries(Object.keys(left).map((id) => [id, shown[id]])) : shown).toEqual(answerValues(want));
        return;
      }
      expect(still).toEqual([]);
      // An answer Confirm asked for again is typed anew: the draft holds that one. One such answer may leave
      // questions no longer asked (a "No" to a question they follow from): the page shows them no more, nor keeps them.
      const asked = typed.size > 0 ? shownAnswers(back.el) : left;
      const answered = Object.fromEntries(Object.entries({ ...left, ...Object.fromEntries(typed) }).filter(([id]) => id in asked));
      expect(answersNotInDraft(answered)).toEqual([]);
    },
  );
  if (!regime) return;
  it(`${regime.page}: the regime switched and switched back keeps the answers, there and on the next visit`, { timeout: VISIT_MS }, () => {
    const { open } = visitScreens(form);
    const page = open(regime.page);
    // Answers that bring the regime question up come first.
    for (const [name, value] of Object.entries(regime.given ?? {})) page.type(name, value);
    const { left, shown } = switchAndBack(page, regime.field);
    expect(shown).toEqual(left);
    expect(shownAnswers(open(regime.page).el)).toEqual(left);
  });
}
