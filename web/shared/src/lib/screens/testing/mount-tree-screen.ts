// A form's tree edit screen mounted in TestBed over an imported return, for
// page tests that type into a screen as a person would: a cell's text set and
// its change event sent, Add and Confirm clicked. The form gives its
// component, its screens, how its registration enters, and (optionally) its
// texts.
import type { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { screenTestBed } from './screen-bed';
import { JSONService } from '../../engine/services/json.service';
import type { ScreenSpec } from '../../form-kit/screen-table';

export interface TreeScreenMount<C = unknown> {
  formId: string;
  component: Type<C>;
  screens: readonly ScreenSpec[];
  /** Registers the form over the imported return (the registration's entry for a resumed return). */
  enter(): void;
  /** The form's translation tree; messages then read as shown. */
  texts?: () => unknown;
  /** Further components the pages draw. */
  declarations?: Type<unknown>[];
}

/** `kept`: what the draft kept beside the return, for a return resumed from its draft. */
export function mountTreeScreen<C>(form: TreeScreenMount<C>, ret: object, kept?: unknown) {
  const { navigate, toast, csvErrors, routeTo } = screenTestBed(form.formId, ret, [form.component, ...(form.declarations ?? [])], kept);
  form.enter();
  if (form.texts) {
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', form.texts() as never);
    translate.use('en');
  }
  const open = (fieldId: string, id: string | null = null) => {
    const spec = form.screens.find((s) => s.fieldId === fieldId);
    if (!spec) throw new Error(`no screen ${fieldId}`);
    routeTo(spec, id);
    const fixture = TestBed.createComponent(form.component);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const field = (name: string) => el.querySelector(`[name="${name}"]`) as HTMLInputElement | null;
    /** Types a whole text into a control and leaves it (its change event). */
    const type = (name: string, v: string) => {
      const f = field(name);
      if (!f) throw new Error(`no control ${name}`);
      f.dispatchEvent(new Event('focus'));
      f.value = v;
      f.dispatchEvent(new Event('change'));
      f.dispatchEvent(new Event('blur'));
      fixture.detectChanges();
    };
    /** What a control shows: an output's value, an input's text without grouping. */
    const shown = (name: string) => {
      const f = field(name);
      if (!f) return undefined;
      const v = f.tagName.toLowerCase() === 'output' ? (f.getAttribute('data-value') ?? f.textContent ?? '') : f.value;
      return v.replace(/,/g, '').replace(/^₹\s*/, '').trim();
    };
    const addRow = (table: string) => {
      const add = el.querySelector(`[id="${table}_add_another"]`) as HTMLButtonElement | null;
      if (!add) throw new Error(`no Add for ${table}`);
      add.click();
      fixture.detectChanges();
    };
    /** Opens or closes a panel of the page by its header. */
    const togglePanel = (panel: string) => {
      const header = el.querySelector(`[data-panel="${panel}"]`) as HTMLButtonElement | null;
      if (!header) throw new Error(`no panel ${panel}`);
      header.click();
      fixture.detectChanges();
    };
    const confirm = () => {
      (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
      fixture.detectChanges();
    };
    /** The messages shown on the page, in order, each after its field's id. */
    const messages = () =>
      [...el.querySelectorAll('.field-msg')].filter((m) => m.textContent?.trim()).map((m) => `${m.id.replace(/_err$/, '')}: ${m.textContent!.trim()}`);
    return { el, field, type, shown, addRow, togglePanel, confirm, messages, fixture, cmp: fixture.componentInstance };
  };
  const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
  return { open, navigate, toast, csvErrors, stored };
}

/**
 * One in-place table typed into: the page (a row page with its row id), the
 * grid's table key, each cell typed with what the page shows after it, and
 * what Confirm stores. Rows beyond the stored ones are added with the page's
 * own Add first.
 */
export interface GridTypingCase {
  name: string;
  page: string;
  rowId?: string;
  /** The grid's table key (its Add is `<table>_add_another`). */
  table: string;
  /** Panels of the page a person opens first. */
  panels?: readonly string[];
  /** Rows to add before typing. */
  add: number;
  /** Each step: cell id typed, its text, then ids and what they show. */
  steps: Array<{ cell: string; text: string; shows?: Record<string, string> }>;
  /** Other fields of the page a person fills before Confirm. */
  fill?: Record<string, string>;
  /** What the record holds after Confirm (without it, the case is not confirmed). */
  stored?: Record<string, unknown>;
}

type OpenPage = ReturnType<ReturnType<typeof mountTreeScreen<unknown>>['open']>;

/** Types a case into its page as a person would, checking the page after each cell; returns the page (after Confirm when the case stores). */
export function typeGridCase(open: (page: string, rowId: string | null) => OpenPage, c: GridTypingCase, check: (id: string, shown: string | undefined, want: string) => void): OpenPage {
  const page = open(c.page, c.rowId ?? null);
  for (const p of c.panels ?? []) page.togglePanel(p);
  for (let i = 0; i < c.add; i++) page.addRow(c.table);
  for (const step of c.steps) {
    page.type(step.cell, step.text);
    for (const [id, want] of Object.entries(step.shows ?? {})) check(id, page.shown(id), want);
  }
  for (const [id, v] of Object.entries(c.fill ?? {})) page.type(id, v);
  if (c.stored) page.confirm();
  return page;
}
