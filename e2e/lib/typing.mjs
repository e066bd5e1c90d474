// Answers given as a person gives them in the real window: text typed with
// key presses (the old text cleared first, Tab to leave the field), a choice
// made by clicking the option of the page's list, a date typed as DD/MM/YYYY
// into its text box. The page is read by script; nothing is set by script.
import assert from 'node:assert/strict';

export const TAB = '\uE004';
const byId = (id) => `[id="${id.replace(/["\\]/g, '\\$&')}"]`;

// What kind of control answers for `id`: a list, a date (its hidden value and
// its text box), a radio group, or a text box.
const CONTROL_KIND = `
  const id = arguments[0];
  const e = document.getElementById(id);
  if (!e) return null;
  e.scrollIntoView({ block: 'center', behavior: 'instant' });
  const tag = e.tagName.toLowerCase();
  if (tag === 'select') return { kind: 'select', disabled: e.disabled };
  if (e.type === 'hidden' && document.getElementById(id + '_input')) return { kind: 'date' };
  if (e.type === 'radio' || tag === 'fieldset') return { kind: 'radio' };
  if (tag === 'output') return { kind: 'output' };
  return { kind: 'text', disabled: e.disabled || e.readOnly };`;

const elementOf = (wd, css) => wd.waitFor(() => wd.find(css), { what: css });

/** Types `text` into the text box `css` as a person does: clears what is there, types, and leaves it with Tab. */
export async function typeText(wd, css, text) {
  const el = await elementOf(wd, css);
  await wd.still(el);
  const was = await wd.execute('return document.querySelector(arguments[0]).value', [css]);
  if (was !== '') await wd.clear(el);
  await wd.type(el, String(text) + TAB);
}

/** A date typed as DD/MM/YYYY into the date's text box. */
export async function typeDate(wd, id, ddmmyyyy) {
  assert.match(ddmmyyyy, /^\d{2}\/\d{2}\/\d{4}$/, `a date typed as DD/MM/YYYY: ${ddmmyyyy}`);
  await typeText(wd, byId(`${id}_input`), ddmmyyyy);
}

/** The option of list `css` whose value is `value`, chosen with a click (the list opened first as a person opens it). */
export async function chooseOption(wd, css, value) {
  const option = `${css} option[value="${String(value).replace(/["\\]/g, '\\$&')}"]`;
  const has = await wd.waitFor(async () => (await wd.findAll(option)).length > 0 || (await wd.findAll(`${css} option`)).length > 1,
    { what: `the options of ${css}` });
  if (!has || !(await wd.findAll(option)).length) {
    const offered = await wd.execute('return [...document.querySelectorAll(arguments[0] + " option")].map((o) => o.value + "=" + o.textContent.trim())', [css]);
    throw new Error(`${css} offers no ${value}: ${offered.join(' | ')}`);
  }
  // A list drawn again by the answer before it (its options rebuilt) takes the click once it stands.
  for (let attempt = 1; ; attempt++) {
    try {
      await wd.click(await wd.find(option));
      break;
    } catch (e) {
      if (attempt === 5 || !/not interactable|stale/.test(e.message)) throw new Error(`${e.message} (${option})`);
      await new Promise((r) => setTimeout(r, 300));
    }
  }
  await wd.waitFor(() => wd.execute('return document.querySelector(arguments[0]).value === arguments[1]', [css, String(value)]), { what: `${css} = ${value}` });
}

/** The option of list `css` whose shown text is `text`, chosen with a click. */
export async function chooseText(wd, css, text) {
  const value = await wd.waitFor(() => wd.execute(`const o = [...document.querySelectorAll(arguments[0] + ' option')].find((o) => o.textContent.trim() === arguments[1]);
    return o ? o.value : null`, [css, text]), { what: `option "${text}" of ${css}` });
  await chooseOption(wd, css, value);
}

/**
 * Answers the field `id` as a person does, whatever its control: a list by its
 * option (`value` the option's value), a date by its DD/MM/YYYY text, a radio
 * by a click, a text box by key presses. Gives the kind of control.
 */
export async function fill(wd, id, value) {
  const control = await wd.waitFor(() => wd.execute(CONTROL_KIND, [id]), { what: `field ${id}` });
  assert.ok(!control.disabled, `${id} is not open to an answer`);
  switch (control.kind) {
    case 'select': await chooseOption(wd, byId(id), value); break;
    case 'date': await typeDate(wd, id, value); break;
    case 'radio': await wd.click(await elementOf(wd, `input[name="${id}"][value="${value}"]`)); break;
    case 'output': throw new Error(`${id} is computed: shown, not typed (${value})`);
    default: await typeText(wd, byId(id), value);
  }
  return control.kind;
}

/** Answers the coded field `id` from its list; a code typed into a text box is no choice from a list. */
export async function choose(wd, id, value) {
  const control = await wd.waitFor(() => wd.execute(CONTROL_KIND, [id]), { what: `field ${id}` });
  assert.equal(control.kind, 'select', `${id} is a list of its codes' texts`);
  await fill(wd, id, value);
}

/** DD/MM/YYYY as the page keeps it (YYYY-MM-DD). */
export const isoDate = (ddmmyyyy) => ddmmyyyy.split('/').reverse().join('-');

// What a field holds now, as the page keeps it: an amount's plain figure, a date's kept value.
const HELD = `
  const e = document.getElementById(arguments[0]);
  if (!e) return null;
  if (e.tagName.toLowerCase() === 'output') return e.getAttribute('data-value') ?? e.textContent.trim();
  if (e.type === 'radio') { const c = document.querySelector('input[name="' + arguments[0] + '"]:checked'); return c ? c.value : ''; }
  return e.classList.contains('amount') ? e.value.replace(/,/g, '') : e.value;`;

export const held = (wd, id) => wd.execute(HELD, [id]);

/**
 * What was typed on the road, page by page: after each page the road reads
 * the answers back from the page, so a page that drops an answer (a sub-page
 * visited, a row added) is caught where it happens.
 */
export class Typed {
  constructor() {
    this.pages = new Map();
  }

  /** Answers `id` with `value` on `page` (see fill), and keeps it to be read back there. */
  async fill(wd, page, id, value) {
    const kind = await fill(wd, id, value);
    this.keep(page, id, kind === 'date' ? isoDate(value) : String(value));
    await this.readBack(wd, page, [id]);
  }

  /** As fill, from the field's list only. */
  async choose(wd, page, id, value) {
    await choose(wd, id, value);
    this.keep(page, id, String(value));
  }

  keep(page, id, value) {
    if (!this.pages.has(page)) this.pages.set(page, new Map());
    this.pages.get(page).set(id, value);
  }

  /** Every answer typed on `page` (or those of `ids`) still there. */
  async readBack(wd, page, ids) {
    const kept = this.pages.get(page) ?? new Map();
    const lost = [];
    for (const id of ids ?? kept.keys()) {
      const want = kept.get(id);
      const now = await wd.waitFor(async () => {
        const v = await held(wd, id);
        return v === want ? { v } : null;
      }, { what: id, timeout: 3000 }).then(({ v }) => v, async () => held(wd, id));
      if (now !== want) lost.push(`${id}: typed ${JSON.stringify(want)}, the page holds ${JSON.stringify(now)}`);
    }
    assert.deepEqual(lost, [], `answers on ${page} still there`);
  }
}
