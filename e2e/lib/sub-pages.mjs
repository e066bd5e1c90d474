// A screen's sub-pages visited as a person goes through them: each card's
// Edit, what the person answers there, Confirm, back on the screen; after
// each page the answers typed on it and on the screen are read back.
import { exists, messages, press, there } from './road-steps.mjs';

export const screenShown = (wd) => wd.execute('return document.querySelector("section[data-screen]")?.getAttribute("data-screen") ?? null');

/** The sub-pages the screen shown offers to open, by their ids. */
export const subPages = (wd) =>
  wd.execute(`return [...document.querySelectorAll('section[data-screen] [data-page]')]
    .filter((p) => { const b = p.querySelector('.edit-page'); return b && !b.disabled; }).map((p) => p.getAttribute('data-page'))`);

/**
 * Opens sub-page `page` of the screen shown, runs `answer` there, reads back
 * what `typed` holds for it, looks at it (`seen`), confirms it and reads back
 * what was typed on the screen it came from.
 */
export async function onSubPage(wd, page, { typed, seen, answer = async () => {} }) {
  const screen = await screenShown(wd);
  await press(wd, `[data-page="${page}"] .edit-page`);
  await wd.waitFor(async () => { const s = await screenShown(wd); return s && s !== screen; }, { what: `${page} opened` });
  const sub = await screenShown(wd);
  if (await exists(wd, '#popup_ok')) await press(wd, '#popup_ok');
  await answer(wd, sub);
  await typed.readBack(wd, sub);
  await seen(sub);
  await press(wd, '#screen-confirm');
  try {
    await there(wd, `section[data-screen="${screen}"]`, 15000);
  } catch (e) {
    throw new Error(`${page} was not confirmed: ${JSON.stringify(await messages(wd))}`);
  }
  await typed.readBack(wd, screen);
  return sub;
}

/**
 * Every sub-page of the screen shown, visited in turn (those in `answers`
 * answered there, keyed by the page's id); gives the pages visited.
 */
export async function throughSubPages(wd, { typed, seen, answers = {} }) {
  const pages = await subPages(wd);
  for (const page of pages) await onSubPage(wd, page, { typed, seen, answer: answers[page] });
  return pages;
}
