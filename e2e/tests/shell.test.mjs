// The page's shell in the real window: start-up to the home page, header,
// themes, font sizes and the lazily loaded form libraries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';

const rootVar = (wd, name) =>
  wd.execute('return getComputedStyle(document.documentElement).getPropertyValue(arguments[0]).trim()', [name]);

test('start-up ends on the home page with the host version in the header', async () => {
  const inst = freshInstall({ env: 'development', version: '3.1.4' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      await wd.waitFor(async () => (await wd.findAll('#file-itr-returns-home')).length === 1, { what: 'home page' });
      assert.equal(await wd.execute('return document.title'), 'OrvaneWeb');
      await wd.waitFor(async () => (await wd.waitForText('#nav-version')) === 'WQK Tarvix-2026-Setup-3.1.4', { what: 'version' });
      await wd.waitFor(async () => (await wd.waitForText('.product .utility')) === 'Utility (ITR 1-4)', { what: 'product line' });
      await wd.waitFor(async () => (await wd.waitForText('.breadcrumbs .crumb.current')) === 'Home', { what: 'Home crumb' });

      // The leaving notice's script is not part of the first load; the first click fetches it.
      assert.equal(await wd.execute('return typeof window.bootstrap'), 'undefined');
      await wd.click(await wd.find('#footer-emblem'));
      const noticeShown = async () => wd.execute("return document.querySelector('#redirect-notice').classList.contains('show')");
      await wd.waitFor(noticeShown, { what: 'leaving notice shown' });
      await wd.click(await wd.find('#redirect-notice .btn.secondary-button'));
      await wd.waitFor(async () => !(await noticeShown()), { what: 'leaving notice closed' });
    });
  } finally {
    inst.cleanup();
  }
});

test('the theme switch and the font-size steps change the whole page', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      const bodyBg = () => wd.execute('return getComputedStyle(document.body).backgroundColor');
      assert.equal(await rootVar(wd, '--first-color'), '#f6f7fb');
      assert.equal(await bodyBg(), 'rgb(246, 247, 251)');
      await wd.click(await wd.find('#theme-switch'));
      assert.equal(await rootVar(wd, '--first-color'), '#171717');
      assert.equal(await bodyBg(), 'rgb(23, 23, 23)');
      await wd.click(await wd.find('#theme-switch'));
      assert.equal(await rootVar(wd, '--first-color'), '#f6f7fb');

      const increase = await wd.find('#font-increase');
      for (let i = 0; i < 3; i++) await wd.click(increase);
      assert.equal(await rootVar(wd, '--heading1-fontSize'), '2.375rem');
      assert.equal(await rootVar(wd, '--heading4-fontSize'), '1.75rem');
      assert.equal(await wd.execute('return getComputedStyle(document.body).fontSize'), '20px');
      await wd.click(await wd.find('#font-reduce'));
      assert.equal(await rootVar(wd, '--heading1-fontSize'), '2.25rem');
      await wd.click(await wd.find('#font-default'));
      assert.equal(await rootVar(wd, '--body1-fontSize'), '1rem');
      assert.equal(await rootVar(wd, '--heading4-fontSize'), '1.5rem');
    });
  } finally {
    inst.cleanup();
  }
});

test('fo-orvane-form1 fetches its library once however often it is entered', async () => {
  const inst = freshInstall({ env: 'development' });
  const log = join(inst.dir, 'assets.log');
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      const fetched = () => (existsSync(log) ? readFileSync(log, 'utf8').split('\n').filter((l) => l.endsWith('.js')) : []);
      const before = fetched();
      const enter = async () => {
        await wd.execute("location.hash = '#/foreturns-ay26/fo-orvane-form1'");
        await wd.waitFor(async () => (await wd.findAll('#itr1-summary')).length === 1, { what: 'ITR-1 summary page' });
        assert.equal(await wd.execute('return location.hash'), '#/foreturns-ay26/fo-orvane-form1/fo-schedules-summary');
        await wd.execute(`location.hash = '${HOME}'`);
        await wd.waitFor(async () => (await wd.findAll('#file-itr-returns-home')).length === 1, { what: 'home again' });
      };
      await enter();
      const afterFirst = fetched();
      await enter();
      await enter();
      assert.ok(afterFirst.length > before.length, 'the first entry fetches the library');
      assert.deepEqual(fetched(), afterFirst, 'later entries fetch nothing');
    }, { env: { ORVANE_TEST_ASSET_LOG: log } });
  } finally {
    inst.cleanup();
  }
});

test('an address outside the embedded page is not opened in the window', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      const origin = await wd.execute('return location.origin');
      // The page's content policy refuses outside connections.
      const fetched = await wd.executeAsync(
        "const done = arguments[0]; fetch('http://127.0.0.1:9/').then(() => done('fetched'), () => done('refused'))",
      );
      assert.equal(fetched, 'refused');
      assert.equal(await wd.execute('return location.origin'), origin);
    });
  } finally {
    inst.cleanup();
  }
});
