// What every page of a road must show: texts, never the keys they are looked
// up by; a code's text, never the bare code or true/false; amounts grouped,
// in table cells as in fields. Each page
// visited is also saved as a picture under build/, so a failing road can be
// looked at.
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BUILD } from './harness.mjs';

const KEY_GRACE_MS = 5000;
const KEY_LIKE = /\b(?:itr\d|common|form|labels|buttons|headers)\.[a-z0-9_]+\.[a-z0-9_.]+/i;

// An assessment year ("2024-25") is the text every form prints for its code: shown as it
// stands, it is no code left without its description.
const YEAR_CODE = /^\d{4}-\d{2}$/;

// Columns of tables that hold identifiers, not amounts: their figures stand ungrouped.
const IDENTIFIER_COLUMN = String.raw`(Pin|Zip)Code|Code$|No$|Num|Number|Year|Date|Srl|TAN|PAN|IFSC|Phone|Mobile|Aadhaar|Aadhar|Ack|ISIN|Chaln|BSR|Reg|Std|Pct|Percent|Share`;

// Columns of in-place grids that hold a code: a text box there shows the bare code, where a list shows its text.
const CODE_COLUMN = String.raw`^Code|Code[A-Z]|NatureDesc$|^Nature`;
const NOT_CODE_COLUMN = String.raw`(Pin|Zip|BSR|IFSC)Code`;

// Runs in the page: shown codes (with the field they belong to), ungrouped amounts, and
// table cells (rows listed, in-place grids, cards) that show a code, true/false or an ungrouped figure.
const PAGE_SCAN = `
  const bare = [...document.querySelectorAll('[data-code]')]
    .filter((e) => e.textContent.trim() !== '' && e.textContent.trim() === e.getAttribute('data-code'))
    .map((e) => ({ field: e.getAttribute('data-id') || e.id || e.getAttribute('name') || e.className, code: e.getAttribute('data-code') }));
  const ungrouped = [
    ...[...document.querySelectorAll('output.amount')].map((e) => [e.id, e.textContent.trim()]),
    ...[...document.querySelectorAll('input.amount')].filter((e) => e !== document.activeElement).map((e) => [e.id, e.value]),
  ].filter(([, t]) => /\\d{4,}/.test(t.replace(/^₹ /, '')) && !/,/.test(t)).map(([id, t]) => id + '=' + t);
  const identifier = new RegExp(${JSON.stringify(IDENTIFIER_COLUMN)});
  const cells = [
    ...[...document.querySelectorAll('.table-row .cell')].map((e) => [e.getAttribute('data-id') || '', e.textContent.trim()]),
    ...[...document.querySelectorAll('.grid-row output, .card-amount output, .card-summary output')].map((e) => [e.id || e.getAttribute('data-field') || '', e.textContent.trim()]),
    ...[...document.querySelectorAll('.grid-row input:not([type=checkbox])')].filter((e) => e !== document.activeElement).map((e) => [e.id, e.value.trim(), true]),
    ...[...document.querySelectorAll('.bank-card, .house-card')].flatMap((card) => [...card.querySelectorAll('span, div, output')]
      .filter((e) => e.children.length === 0).map((e) => [card.className + ' ' + e.className, e.textContent.trim()])),
  ];
  const coded = new RegExp(${JSON.stringify(CODE_COLUMN)});
  const notCoded = new RegExp(${JSON.stringify(NOT_CODE_COLUMN)});
  const cellFaults = cells.flatMap(([field, t, textBox]) => {
    const column = field.split('.').pop();
    if (/(^|\\s)(true|false)$/.test(t)) return [field + ' shows ' + t];
    if (textBox && t !== '' && coded.test(column) && !notCoded.test(column)) return [field + ' holds the bare code ' + t + ' in a text box'];
    // A figure with a leading zero is a code or a number of a register, not an amount.
    if (/^-?(₹ ?)?[1-9]\\d{3,}(\\.\\d+)?$/.test(t) && !identifier.test(column)) return [field + ' ungrouped ' + t];
    return [];
  });
  // A list whose chosen option shows its own code.
  for (const e of document.querySelectorAll('select:not(.pager-size)')) {
    const t = e.selectedOptions[0]?.textContent.trim() ?? '';
    if (e.value !== '' && t === e.value && !/^\\d{4}(-\\d{2})?$/.test(t)) cellFaults.push((e.id || e.name) + ' lists the bare code ' + t);
  }
  return { text: document.body.innerText, bare, ungrouped, cellFaults };`;

export class PageChecks {
  /**
   * `ownText`: patterns of field ids (row numbers included) whose codes are themselves the words the
   * printed form shows, so a code shown as it stands there is its description.
   */
  constructor(road, { ownText = [] } = {}) {
    this.dir = join(BUILD, 'e2e-pictures', road);
    // Only this run's pictures: those of a longer run before would pass for this one's.
    rmSync(this.dir, { recursive: true, force: true });
    mkdirSync(this.dir, { recursive: true });
    this.n = 0;
    this.faults = [];
    this.ownText = ownText;
  }

  /** Checks the page shown and saves its picture as <nn>-<where>.png. */
  async page(wd, where) {
    // A page whose texts are being loaded again (the form's own, as it becomes current) shows
    // keys for a moment: a key counts once the texts have had time to come in.
    let scan = await wd.execute(PAGE_SCAN);
    for (const until = Date.now() + KEY_GRACE_MS; KEY_LIKE.test(scan.text) && Date.now() < until; ) {
      await new Promise((r) => setTimeout(r, 250));
      scan = await wd.execute(PAGE_SCAN);
    }
    const { text, bare, ungrouped, cellFaults } = scan;
    const key = KEY_LIKE.exec(text);
    if (key) this.faults.push(`${where}: key ${key[0]}`);
    for (const { field, code } of bare) {
      if (YEAR_CODE.test(code) || this.ownText.some((p) => p.test(field))) continue;
      this.faults.push(`${where}: bare code ${field}=${code}`);
    }
    for (const u of ungrouped) this.faults.push(`${where}: ungrouped amount ${u}`);
    for (const c of cellFaults) this.faults.push(`${where}: table cell ${c}`);
    await this.picture(wd, where);
  }

  async picture(wd, where) {
    const name = `${String(++this.n).padStart(2, '0')}-${where.replace(/[^a-z0-9]+/gi, '-')}.png`;
    // A picture that cannot be taken must not end the road; the fault list says so.
    try {
      const png = await withTimeout(wd.screenshot(), 20000, 'screenshot');
      writeFileSync(join(this.dir, name), Buffer.from(png, 'base64'));
    } catch (e) {
      this.faults.push(`${where}: no picture (${e.message})`);
    }
  }
}

function withTimeout(p, ms, what) {
  let t;
  return Promise.race([p, new Promise((_, rej) => (t = setTimeout(() => rej(new Error(`${what} took over ${ms} ms`)), ms)))]).finally(() => clearTimeout(t));
}
