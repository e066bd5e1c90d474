// The Tax Paid page of ITR-2 and ITR-3 read as drawn, over a full return: the
// TDS2 list scrolls inside its card with its headings wrapped, and the TDS3
// schedule names itself once, with no empty heading cell or block under that
// name; each schedule is a panel with its total.
import { readFileSync } from 'node:fs';
import { afterEach, expect, it } from 'vitest';
import { TAX_PAID_PAGE, TAX_PAID_SECTIONS } from '../tax-paid-screen';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';

/** The screens' rules for row lists, as the window applies them (the scroll bar's own rules aside: the test page draws none). */
function listStyles(): HTMLStyleElement {
  const css = readFileSync('shared/src/lib/screens/ui/screen-tables.scss', 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
  const rules = css.split('}').filter((r) => r.includes('.rows-scroll') && !r.includes('::')).map((r) => r + '}');
  const style = document.createElement('style');
  style.textContent = rules.join('\n');
  return document.head.appendChild(style);
}

const textOf = (e: Element) => (e.textContent ?? '').replace(/\s+/g, ' ').trim();
// What an empty cell or block could still hold that a person sees or uses.
const holdsNothing = (e: Element) => textOf(e) === '' && !e.querySelector('input, select, button, output, img');

export function taxPaidPageSpecs(form: TreeScreenMount & { doc: object }): void {
  let style: HTMLStyleElement | undefined;
  afterEach(() => style?.remove());

  const openPage = () => {
    const { open } = mountTreeScreen(form, form.doc);
    style = listStyles();
    return open(TAX_PAID_PAGE).el;
  };

  it('each schedule is a panel whose header carries its total', () => {
    const el = openPage();
    for (const [section, total] of Object.entries(TAX_PAID_SECTIONS)) {
      expect(el.querySelector(`.heading-panel[data-panel="${section}"] .panel-total[data-field="${total}"]`), section).not.toBeNull();
    }
  });

  it('the TDS2 list scrolls inside its card, each heading wrapped within its column', () => {
    const el = openPage();
    const list = el.querySelector(`[data-list="${TDS2}"]`)!;
    const box = list.parentElement!;
    expect(box.classList.contains('rows-scroll')).toBe(true);
    expect(box.closest(`[data-table="${TDS2}"]`)).not.toBeNull();
    expect(getComputedStyle(box).overflowX).toBe('auto');
    const heads = [...list.querySelectorAll('thead th[data-col]')];
    expect(heads.length).toBeGreaterThan(10);
    for (const th of heads) {
      const words = th.querySelector('.list-head');
      expect(words, th.getAttribute('data-col')!).not.toBeNull();
      expect(getComputedStyle(words!).display).toBe('inline-block');
      expect(getComputedStyle(words!).maxWidth).toBe('14rem');
    }
  });

  it('the TDS3 schedule names itself once, with no empty heading cell or block under its name', () => {
    const el = openPage();
    const header = el.querySelector('.heading-panel[data-panel="ScheduleTDS3"]')!;
    const title = textOf(header.querySelector('span')!);
    const card = el.querySelector(`[data-table="${TDS3}"]`)!;
    const titles = [...el.querySelectorAll('h2, h3, h4, h5, .heading-panel > span:first-child, .panel-toggle')].filter((h) => textOf(h) === title);
    expect(titles).toEqual([header.querySelector('span')]);
    // Under the header: the list's card first, its headings every one of them a cell with words or the select-all box.
    expect(header.nextElementSibling?.matches('small.field-note') ? header.nextElementSibling.nextElementSibling : header.nextElementSibling).toBe(card);
    const list = card.querySelector(`[data-list="${TDS3}"]`)!;
    expect([...list.querySelectorAll('thead td, thead th')].filter(holdsNothing).map((c) => c.outerHTML)).toEqual([]);
    // A message holder is empty until there is a message; every other block of the card holds something.
    const blocks = [...card.querySelectorAll('div, p, h4, h5, small, span.d-block')].filter((b) => !b.classList.contains('field-msg'));
    expect(blocks.filter(holdsNothing).map((b) => b.outerHTML.slice(0, 80))).toEqual([]);
  });
}
