// Steps of the schedule-based forms' road (ITR-2, ITR-3) in the real window:
// the questionnaire, the schedule selection and its questions, the return
// summary's rows, and each open schedule opened, filled and confirmed.
import { atRoute, click, hash } from './pages.mjs';
import { closeNotice, exists, fill, hashHas, messages, press, shownValue, there } from './road-steps.mjs';
import { held, isoDate } from './typing.mjs';
import { screenShown, subPages, onSubPage } from './sub-pages.mjs';

export const summaryRows = (wd) =>
  wd.execute(`return [...document.querySelectorAll('.summary-row')].map((r) => ({ id: r.id.replace(/^summary-/, ''),
    open: !r.classList.contains('greyed'), label: r.querySelector('button').textContent.trim() }))`);

/** The leaf paths of `was` whose value `now` no longer holds. */
export function changedValues(was, now, path = '') {
  if (was === null || typeof was !== 'object') return was === now ? [] : [`${path}: ${JSON.stringify(was)} -> ${JSON.stringify(now)}`];
  return Object.entries(was).flatMap(([k, v]) => changedValues(v, now?.[k], path ? `${path}.${k}` : k));
}

/**
 * What `changedValues` gives for a return kept across a restart, less the verification date where it moved on to
 * today: the date is the day the return is verified, so a run that passes midnight dates it anew.
 */
export function changedAcrossRestart(was, now) {
  const d = new Date();
  const today = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
  const dated = (line) => {
    const m = /\.Verification\.Date: "(\d{4}-\d\d-\d\d)" -> "(\d{4}-\d\d-\d\d)"$/.exec(line);
    return m && m[1] < m[2] && m[2] === today;
  };
  return changedValues(was, now).filter((line) => !dated(line));
}

/** Not filing only because of the seventh proviso; on to the schedule selection. */
export async function questionnaire(wd, form, seen) {
  await atRoute(wd, `/${form}/fo-filing-status-questionnaire`);
  await there(wd, '#sp-answer-N');
  await seen('questionnaire');
  await click(wd, '#sp-answer-N');
  await press(wd, '#questionnaire-continue');
}

/** The selection as the page offers it; gives the count it shows. */
export async function selectSchedules(wd, seen) {
  await hashHas(wd, 'fo-select-schedules');
  await there(wd, '#schedules-count');
  await seen('schedule selection');
  const count = await wd.waitForText('#schedules-count');
  await press(wd, '#schedules-continue');
  await hashHas(wd, 'fo-proceed');
  await seen('hand-over to the questions');
  return count;
}

/**
 * On the schedule selection: the tiles of `add` selected and those of `drop`
 * taken off where selected (by their symbols); gives the symbols selected before.
 */
export async function selectTiles(wd, { add = [], drop = [] }) {
  await there(wd, '.schedule-tab');
  const tabs = (await wd.findAll('.schedule-tab')).length;
  const before = [];
  for (let i = 0; i < tabs; i++) {
    await click(wd, `#schedule-tab-${i}`);
    await wd.waitFor(() => wd.execute('return document.querySelector(arguments[0]).getAttribute("aria-selected") === "true"', [`#schedule-tab-${i}`]), { what: `tab ${i}` });
    if (!(await exists(wd, '.schedule-tile'))) await press(wd, '#schedule-learn-more');
    await there(wd, '.schedule-tile');
    const shown = await wd.execute(`return [...document.querySelectorAll('.schedule-tile')].map((t) => [t.querySelector('.schedule-code').textContent.trim(), t.classList.contains('selected')])`);
    before.push(...shown.filter(([, on]) => on).map(([symbol]) => symbol));
    for (const [symbol, on] of shown) {
      const want = add.includes(symbol) ? true : drop.includes(symbol) ? false : on;
      if (want === on) continue;
      await wd.execute('document.getElementById(arguments[0]).closest(".schedule-tile").click()', [`select-${symbol}`]);
      await wd.waitFor(() => wd.execute('return document.getElementById(arguments[0]).checked === arguments[1]', [`select-${symbol}`, want]), { what: `${symbol} ${want ? 'selected' : 'taken off'}` });
    }
  }
  return before;
}

/** Each section of the schedule questions, `onSection` looking at it first, up to the return summary. */
export async function scheduleQuestions(wd, seen, onSection = async () => {}) {
  await press(wd, '#proceed-continue');
  await hashHas(wd, 'fo-master');
  for (let i = 0; i < 6 && String(await hash(wd)).includes('fo-master'); i++) {
    await there(wd, '#master_continue');
    await seen(`schedule questions ${i + 1}`);
    await onSection(wd);
    await press(wd, '#master_continue');
    await wd.waitFor(async () => true, { what: 'next section' });
  }
  await hashHas(wd, 'fo-schedules-summary');
}

export const amountShown = async (wd, id) => {
  const v = await shownValue(wd, id);
  return v === null || v === undefined ? null : Number(String(v).replace(/[^\d-]/g, '') || 0);
};

export async function expectShown(wd, figures) {
  for (const [id, want] of Object.entries(figures)) {
    await wd.waitFor(async () => (await amountShown(wd, id)) === want, { what: `${id} = ${want} (shown ${await amountShown(wd, id)})`, timeout: 10000 });
  }
}

export const under = (prefix, figures) => Object.fromEntries(Object.entries(figures).map(([k, v]) => [`${prefix}.${k}`, v]));

/**
 * Answers by id, each given only where the page holds another; a third item true skips a field the page
 * does not show. With `typed`, each answer is kept to be read back on the screen shown.
 */
export async function answer(wd, pairs, typed) {
  const page = typed && (await screenShown(wd));
  const given = [];
  for (const [id, v, shownOnly] of pairs) {
    if (shownOnly && !(await exists(wd, `[id="${id}"]`))) continue;
    await there(wd, `[id="${id}"]`);
    // A date is typed as DD/MM/YYYY and kept as YYYY-MM-DD.
    const kept = /^\d{2}\/\d{2}\/\d{4}$/.test(v) ? isoDate(v) : v;
    if ((await held(wd, id)) !== kept) await fill(wd, id, v);
    typed?.keep(page, id, kept);
    given.push(id);
  }
  return given;
}

/**
 * Part A General as a person goes through it: the answers of `pairs` shown on
 * its screen given there, then every sub-page visited in turn with the answers
 * shown on it, what was typed read back after each page; every answer not
 * marked "only if shown" must have been given somewhere. Gives the sub-pages.
 */
export async function partAGeneral(wd, { pairs, typed, seen }) {
  // On the screen, those it asks; the others on the sub-pages that ask them.
  const given = new Set(await answer(wd, pairs.map(([id, v]) => [id, v, true]), typed));
  const pages = await subPages(wd);
  for (const page of pages) {
    await onSubPage(wd, page, { typed, seen, answer: async (wd) => {
      for (const id of await answer(wd, pairs.filter(([id]) => !given.has(id)).map(([id, v]) => [id, v, true]), typed)) given.add(id);
    } });
  }
  const unanswered = pairs.filter(([id, , shownOnly]) => !shownOnly && !given.has(id)).map(([id]) => id);
  if (unanswered.length) throw new Error(`not found on Part A General or its sub-pages: ${unanswered.join(', ')}`);
  return pages;
}

/**
 * Opens each open schedule of the summary (those of `first` before the rest),
 * runs its step and answers, reads back what `typed` holds for it, and confirms it (those of `except` are left to the caller); gives what would not confirm.
 * `onScreen(wd, id)` looks at each screen before it is confirmed.
 */
export async function confirmAll(wd, { steps = {}, answers = {}, first = [], except = [], ctx, typed, onScreen = async () => {}, picture = async () => {} }) {
  const refused = [];
  const done = new Set(except);
  for (;;) {
    const open = (await summaryRows(wd)).filter((r) => r.open && !done.has(r.id));
    const row = first.map((id) => open.find((r) => r.id === id)).find(Boolean) ?? open[0];
    if (!row) break;
    done.add(row.id);
    await press(wd, `#summary-${row.id} button`);
    try {
      await there(wd, '#screen-confirm', 20000);
    } catch {
      refused.push(`${row.id}: did not open (${await hash(wd)}) ${await wd.execute('return (window.__pageErrors || []).slice(-2).join(" | ")')}`);
      await picture(`${row.id} not opened`);
      await wd.execute('history.back()');
      await there(wd, '#summary-title');
      continue;
    }
    if (await exists(wd, '#popup_ok')) await closeNotice(wd);
    await steps[row.id]?.(wd, ctx);
    await answer(wd, answers[row.id] ?? [], typed);
    // What was typed on the schedule, still there before it is confirmed.
    if (typed) await typed.readBack(wd, await screenShown(wd));
    await onScreen(wd, row.id);
    await press(wd, '#screen-confirm');
    try {
      await there(wd, '#summary-title', 15000);
    } catch {
      const why = `${row.id}: ${JSON.stringify(await messages(wd))}`;
      console.log(why);
      refused.push(why);
      await picture(`${row.id} refused`);
      await press(wd, '#screen-back');
      // The page refused holds what was typed: Back asks, and the road leaves it.
      await wd.waitFor(async () => (await exists(wd, 'lib-custom-popup-dialog #popup_proceed')) || (await exists(wd, '#summary-title')), { what: 'Back answered', timeout: 5000 }).catch(() => {});
      if (await exists(wd, 'lib-custom-popup-dialog #popup_proceed')) await press(wd, '#popup_proceed');
      if (await exists(wd, '#popup_ok')) await closeNotice(wd);
      await there(wd, '#summary-title');
    }
  }
  return refused;
}

/** The summary after the questions: its notice closed, and looked at. */
export async function atSummary(wd, seen) {
  await there(wd, '#summary-title');
  if (await exists(wd, '#popup_ok')) await closeNotice(wd);
  await seen('return summary');
}
