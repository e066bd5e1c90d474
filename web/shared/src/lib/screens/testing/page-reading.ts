// Every edit screen of a form read as a filer reads it: over a full return,
// in the English texts the application loads, a page must show words and
// figures only. What it names is a fault: a translation key, a code where its
// text belongs, a date as YYYY-MM-DD, true or false, an amount not grouped, a
// row list without one of its table's amount columns, a page without the
// legend of the mandatory mark.
import { readFileSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { expect, it } from 'vitest';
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

/** What the shown page names that no filer's page should, each fault once. */
export function pageFaults(el: HTMLElement, cmp: unknown): string[] {
  const screen = cmp as ReadScreen;
  const faults = new Set<string>();
  for (const [t, at] of readTexts(el)) {
    for (const m of t.matchAll(KEY)) faults.add(`key ${m[0]} in ${at}`);
    for (const m of t.matchAll(ISO_DATE)) faults.add(`ISO date ${m[0]} in ${at}`);
    if (FLAG.test(t)) faults.add(`flag "${t}" in ${at}`);
    for (const m of t.matchAll(UNGROUPED)) faults.add(`ungrouped ${m[0]} in ${at}`);
  }
  for (const c of el.querySelectorAll<HTMLElement>('[data-code]')) {
    const code = c.getAttribute('data-code')!;
    const id = c.getAttribute('data-id') ?? c.getAttribute('data-field') ?? c.id;
    // A code its list words as itself ("PRAN") is its own text.
    if (code !== '' && c.textContent!.trim() === code && screen.codeLabel(id, code) !== code) faults.add(`bare code ${code} of ${id}`);
  }
  for (const i of el.querySelectorAll<HTMLInputElement>('input.amount')) if (/^-?\d{4,}$/.test(i.value)) faults.add(`ungrouped input ${i.name}`);
  for (const item of screen.items) {
    if (item.kind !== 'rows') continue;
    const list = el.querySelector(`[data-list="${item.id}"]`);
    if (!list) continue;
    const drawn = new Set([...list.querySelectorAll('th[data-col]')].map((th) => th.getAttribute('data-col')));
    for (const c of item.columns) if (screen.isAmount(`${item.id}.${c}`) && !screen.isNote(`${item.id}.${c}`) && !drawn.has(c)) faults.add(`list ${item.id} without ${c}`);
  }
  if (!el.querySelector('.mandatory-legend')) faults.add('no mandatory legend');
  return [...faults];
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

const READ_MS = 60000;

/** One test per screen of the form (a row page with its first row): the page shows no fault beyond those known. */
export function pageReadingSpecs(form: ReadForm): void {
  const known = form.knownFaults ?? {};
  const screens = form.screens.map((s: ScreenSpec) => [s.fieldId, s.rowPage] as const);
  it.for(screens)('%s reads as words and figures', { timeout: READ_MS }, ([fieldId, rowPage]) => {
    const { open } = mountTreeScreen({ ...form, texts: undefined }, form.doc);
    useEnglish(form.formId);
    const page = open(fieldId, rowPage ? `${fieldId}.0` : null);
    // What closed panels hold is read too.
    (page.el.querySelector('#expand-all') as HTMLButtonElement | null)?.click();
    for (const b of page.el.querySelectorAll<HTMLButtonElement>('.panel-toggle[aria-expanded="false"]')) b.click();
    page.fixture.detectChanges();
    expect(pageFaults(page.el, page.cmp).sort()).toEqual(Object.keys(known[fieldId] ?? {}).sort());
  });
  it('lists known faults of screens the form has only', () => {
    expect(Object.keys(known).filter((s) => !form.screens.some((x) => x.fieldId === s))).toEqual([]);
  });
}
