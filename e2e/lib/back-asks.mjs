// Back on a page a person changed, answered both ways: the page asks
// "Discard the changes on this page?"; "Stay" keeps the page with what was
// typed; Back again and "Discard" returns to the screen it came from, and the
// page opened again shows what the draft holds. A Back with nothing changed
// goes back at once.
import assert from 'node:assert/strict';
import { exists, press, there } from './road-steps.mjs';
import { fill, held } from './typing.mjs';
import { screenShown } from './sub-pages.mjs';

const QUESTION = { text: 'Discard the changes on this page?', stay: 'Stay', discard: 'Discard' };

/** The question a Back opened: its text and its two buttons. */
async function question(wd) {
  await there(wd, 'lib-custom-popup-dialog #popup_proceed', 10000);
  return wd.execute(`const d = document.querySelector('lib-custom-popup-dialog');
    return { text: d.querySelector('.popup-content').textContent.trim(), stay: d.querySelector('#popup_cancel').textContent.trim(),
      discard: d.querySelector('#popup_proceed').textContent.trim() }`);
}

const closed = (wd) => wd.waitFor(async () => !(await exists(wd, 'lib-custom-popup-dialog')), { what: 'the question closed' });

/**
 * From the screen shown: opens its sub-page `page`, types `value` into `id`
 * there, and answers Back both ways (see above). Ends on the screen, the
 * sub-page as the draft holds it. `picture` saves what the window shows.
 */
export async function backAnsweredBothWays(wd, { page, id, value, picture = async () => {} }) {
  const screen = await screenShown(wd);
  const open = async () => {
    await press(wd, `[data-page="${page}"] .edit-page`);
    await wd.waitFor(async () => (await screenShown(wd)) === page, { what: `${page} opened` });
    if (await exists(wd, '#popup_ok')) await press(wd, '#popup_ok');
  };
  const backOnScreen = () => there(wd, `section[data-screen="${screen}"]`, 15000);

  await open();
  const stored = await held(wd, id);
  assert.notEqual(stored, String(value), `${id} holds ${value} already`);
  await fill(wd, id, value);
  await press(wd, '#screen-back');
  assert.deepEqual(await question(wd), QUESTION);
  // The picture once the pop-up has faded in.
  await new Promise((r) => setTimeout(r, 500));
  await picture(`${page} Back asks`);
  await press(wd, '#popup_cancel');
  await closed(wd);
  assert.equal(await screenShown(wd), page, 'Stay keeps the page');
  assert.equal(await held(wd, id), String(value), `Stay keeps ${id} as typed`);

  await press(wd, '#screen-back');
  assert.deepEqual(await question(wd), QUESTION);
  await press(wd, '#popup_proceed');
  await closed(wd);
  await backOnScreen();

  await open();
  assert.equal(await held(wd, id), stored, `${id} after Discard: what the draft holds`);
  await picture(`${page} after Discard`);
  await press(wd, '#screen-back');
  await backOnScreen();
  assert.equal(await exists(wd, 'lib-custom-popup-dialog'), false, 'a Back with nothing changed asks nothing');
}
