// Every edit screen of a form read as a filer reads it: over a full return,
// in the English texts the application loads, a page must show words and
// figures only. What it names is a fault: a translation key, a code where its
// text belongs, a state or a country by its code, a date as YYYY-MM-DD, true
// or false, an amount not grouped, a row list without one of its table's
// amount columns, a page without the legend of the mandatory mark, rupees on
// a figure that is no money, an empty notice or warning box, an empty
// heading cell of a list.
import { readFileSync } from 'node:fs';
import { createComponent, EnvironmentInjector, Injector, type Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { MAT_DIALOG_DATA, MatDialog, MatDialogRef } from '@angular/material/dialog';
import { TranslateService } from '@ngx-translate/core';
import { of } from 'rxjs';
import { expect, it, vi } from 'vitest';
import { BankDetailsAccordionComponent } from '../../flow/pages/bank-details-accordion.component';
import { MaskAccountNoPipe } from '../../flow/pages/mask-account-no.pipe';
import { ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent } from '../../flow/pages/view-bank-details-dialog.component';
import type { ScreenSpec } from '../../form-kit/screen-table';
import type { LayoutItem } from '../../form-kit/screen-layout';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

export interface ReadForm<C = unknown> extends TreeScreenMount<C> {
  /** The return the pages are read over (one with rows in its lists). */
  doc: object;
  /**
   * Faults known and not mended yet, by screen: each fault as `pageFaults`
   * words it, with why it stands. Each must still be found: once mended, it is struck off.
   */
  knownFaults?: Readonly<Record<string, Readonly<Record<string, string>>>>;
}

// Keys of the texts' groups, as a page would show a key it has no text for.
const KEY = /\b(?:itr[1-4]|common|bankacctypes|bankaccstatus|labels|messages|buttons|breadcrumbs)\.[A-Za-z0-9_]+(?:\.[A-Za-z0-9_-]+)*/g;
const ISO_DATE = /\b\d{4}-\d{2}-\d{2}\b/g;
const FLAG = /\b(?:true|false)\b/;
// Rupees written with four digits or more in a run: no Indian grouping.
const UNGROUPED = /₹\s*-?\d{4,}/g;
// A field that holds a state or a country (its code).
const PLACE_FIELD = /(State|Country)[A-Za-z]*$/i;

/** Where a text stands: the nearest element named by an id, a name or a field. */
function placeOf(e: Element | null): string {
  const at = e?.closest('[id], [name], [data-id], [data-field]');
  return at ? (at.getAttribute('data-id') ?? at.getAttribute('data-field') ?? at.getAttribute('name') ?? at.id) : 'the page';
}

/** The texts a person reads on the page, each with its place: its text and what its date and amount boxes show. */
function readTexts(el: HTMLElement): Array<[string, string]> {
  const out: Array<[string, string]> = [];
  const walker = el.ownerDocument.createTreeWalker(el, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const t = n.textContent!.replace(/\s+/g, ' ').trim();
    if (t && !n.parentElement?.closest('script, style')) out.push([t, placeOf(n.parentElement)]);
  }
  // A free text reads as the person typed it; a date box and an amount box read as the page wrote them.
  for (const i of el.querySelectorAll<HTMLInputElement>('input.date-text, input.amount')) if (i.value) out.push([i.value, placeOf(i)]);
  return out;
}

interface ReadScreen {
  items: LayoutItem[];
  isAmount(id: string): boolean;
  codeLabel(id: string, code: string): string;
  isNote(id: string): boolean;
}

/** What a dialog over the page shows that no filer should read: keys, codes, machine values, as on the page. */
export function dialogFaults(el: HTMLElement, cmp: unknown): string[] {
  return pageFaults(el, cmp, { dialog: true });
}

/** What the shown page names that no filer's page should, each fault once. */
export function pageFaults(el: HTMLElement, cmp: unknown, options: { dialog?: boolean } = {}): string[] {
  const screen = cmp as ReadScreen;
  const faults = new Set<string>();
  const where = options.dialog ? 'the dialog' : '';
  for (const [t, at] of readTexts(el)) {
    const place = where || at;
    for (const m of t.matchAll(KEY)) faults.add(`key ${m[0]} in ${place}`);
    for (const m of t.matchAll(ISO_DATE)) faults.add(`ISO date ${m[0]} in ${place}`);
    if (FLAG.test(t)) faults.add(`flag "${t}" in ${place}`);
    for (const m of t.matchAll(UNGROUPED)) faults.add(`ungrouped ${m[0]} in ${place}`);
  }
  for (const c of el.querySelectorAll<HTMLElement>('[data-code]')) {
    const code = c.getAttribute('data-code')!;
    const id = c.getAttribute('data-id') ?? c.getAttribute('data-field') ?? c.id;
    // A code its list words as itself ("PRAN") is its own text.
    if (code !== '' && c.textContent!.trim() === code && screen.codeLabel(id, code) !== code) faults.add(`bare code ${code} of ${id}`);
    // A state or a country reads as its name, not as the list's label that leads with its code ("09- Delhi").
    const text = c.textContent!.trim();
    if (code !== '' && PLACE_FIELD.test(id) && text.startsWith(code) && /^\s*-/.test(text.slice(code.length))) faults.add(`code ${code} before the name of ${id}`);
  }
  for (const i of el.querySelectorAll<HTMLInputElement>('input.amount')) if (/^-?\d{4,}$/.test(i.value)) faults.add(`ungrouped input ${i.name}`);
  // A figure that is no money (a serial number, a count, a year) is written without the rupee sign.
  for (const f of el.querySelectorAll<HTMLElement>('output[name], output[data-field], [data-field][data-value], [data-id][data-value]')) {
    const id = f.getAttribute('data-field') ?? f.getAttribute('data-id') ?? f.getAttribute('name')!;
    if (f.textContent!.includes('₹') && !screen.isAmount(id)) faults.add(`rupees on ${id}`);
  }
  for (const item of screen.items) {
    if (item.kind !== 'rows') continue;
    const list = el.querySelector(`[data-list="${item.id}"]`);
    if (!list) continue;
    const drawn = new Set([...list.querySelectorAll('th[data-col]')].map((th) => th.getAttribute('data-col')));
    for (const c of item.columns) if (screen.isAmount(`${item.id}.${c}`) && !screen.isNote(`${item.id}.${c}`) && !drawn.has(c)) faults.add(`list ${item.id} without ${c}`);
  }
  // A list's heading cell with nothing in it draws an empty band over the columns.
  for (const list of el.querySelectorAll<HTMLElement>('[data-list]')) {
    const empty = [...list.querySelectorAll('thead th, thead td')].filter((c) => !c.textContent!.trim() && !c.querySelector('input'));
    if (empty.length) faults.add(`empty heading cell in list ${list.getAttribute('data-list')}`);
  }
  // A notice or a warning box drawn with nothing in it.
  for (const b of el.querySelectorAll<HTMLElement>('.alert, .field-notice, .bank-warning')) if (!b.textContent!.trim()) faults.add(`empty box in ${placeOf(b)}`);
  if (!options.dialog && !el.querySelector('.mandatory-legend')) faults.add('no mandatory legend');
  return [...faults];
}

/**
 * The view dialog of every account on the page's bank panel, as the panel opens it: each drawn with the data
 * the panel gives it, then taken off the page.
 */
async function bankDialogs(page: HTMLElement): Promise<HTMLElement[]> {
  const panel = page.querySelector('lib-bank-details-accordion');
  if (!panel) return [];
  const opened: Array<[Type<unknown>, { data: unknown }]> = [];
  const open = vi.spyOn(TestBed.inject(MatDialog), 'open').mockImplementation(((cmp: Type<unknown>, cfg: { data: unknown }) => {
    opened.push([cmp, cfg]);
    return { afterClosed: () => of(undefined) };
  }) as never);
  const views = panel.querySelectorAll<HTMLButtonElement>('.view-account');
  for (const b of views) b.click();
  await Promise.resolve();
  open.mockRestore();
  // Every account's View opened its dialog: none is left unread.
  expect(opened.length).toBe(views.length);
  const environmentInjector = TestBed.inject(EnvironmentInjector);
  return opened.map(([cmp, cfg]) => {
    const elementInjector = Injector.create({ providers: [{ provide: MAT_DIALOG_DATA, useValue: cfg.data }, { provide: MatDialogRef, useValue: { close: () => undefined } }] });
    const ref = createComponent(cmp, { environmentInjector, elementInjector });
    ref.changeDetectorRef.detectChanges();
    const el = ref.location.nativeElement as HTMLElement;
    ref.destroy();
    return el;
  });
}

/** The application's English texts of the form: the shared file, then the form's own over it. */
function useEnglish(formId: string): void {
  const read = (p: string) => JSON.parse(readFileSync(p, 'utf8'));
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', read('shell/public/assets/orvane-live-26/i18n/en.json'));
  translate.setTranslation('en', read(`forms/${formId.toLowerCase()}/assets/orvane-live-26/i18n/${formId}/en.json`), true);
  translate.use('en');
}

/** The form's full return, as its exports are tested over: every list with rows. */
export function fullReturn(formId: string): object {
  const form = formId.toLowerCase();
  return JSON.parse(readFileSync(`forms/${form}/src/lib/definition/fixture-exports/${form}-full.imported.json`, 'utf8'));
}

const READ_MS = 180_000;

/** One test per screen of the form (a row page with its first row): the page shows no fault beyond those known. */
export function pageReadingSpecs(form: ReadForm): void {
  const known = form.knownFaults ?? {};
  const screens = form.screens.map((s: ScreenSpec) => [s.fieldId, s.rowPage] as const);
  // The bank panel and the dialogs of its accounts are read as the filer reads them.
  const declarations = [...(form.declarations ?? []), BankDetailsAccordionComponent, MaskAccountNoPipe, ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent];
  it.for(screens)('%s reads as words and figures', { timeout: READ_MS }, async ([fieldId, rowPage]) => {
    const { open } = mountTreeScreen({ ...form, texts: undefined, declarations }, form.doc);
    useEnglish(form.formId);
    const page = open(fieldId, rowPage ? `${fieldId}.0` : null);
    // What closed panels hold is read too.
    (page.el.querySelector('#expand-all') as HTMLButtonElement | null)?.click();
    for (const b of page.el.querySelectorAll<HTMLButtonElement>('.panel-toggle[aria-expanded="false"]')) b.click();
    page.fixture.detectChanges();
    const dialogs = (await bankDialogs(page.el)).flatMap((d) => dialogFaults(d, page.cmp));
    expect([...new Set([...pageFaults(page.el, page.cmp), ...dialogs])].sort()).toEqual(Object.keys(known[fieldId] ?? {}).sort());
  });
  it('lists known faults of screens the form has only', () => {
    expect(Object.keys(known).filter((s) => !form.screens.some((x) => x.fieldId === s))).toEqual([]);
  });
}
