// The host's bound operations through the real window: drafts, downloads,
// links and the portal relay against the fake portal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { createServer } from 'node:http';
import { freshInstall, withApp, ROOT, sleep } from '../lib/harness.mjs';
import { startFakePortal, portalAddress, SESSION_COOKIE } from '../fakes/portal.mjs';
import settings from '../lib/settings.mjs';

// Calls window.orvane.App.<op>(...args) in the page; rejections come back as {rejected: message}.
function call(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     const [op, args] = [arguments[0], arguments[1]];
     window.orvane.App[op](...args).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e && e.message || e) }));`,
    [op, args]);
}

const b64 = (s) => Buffer.from(s, 'utf8').toString('base64');

test('all nineteen operations are bound', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      const names = await wd.execute('return Object.keys(window.orvane.App).sort()');
      assert.deepEqual(names, ['DeleteDraft', 'DownloadAsset', 'DownloadFile', 'DownloadPDF', 'GetApplicableITRString',
        'GetAssessmentYear', 'GetDrafts', 'GetRootServiceData', 'GetVersion', 'HandleAPI', 'HandleDAPI', 'HandleEAPI',
        'OpenExternalURL', 'RelayFailure', 'ReplaceDraft', 'SaveDraft', 'SaveRootServiceData', 'TakeDraftStoreNotice', 'WindowPrint']);
      assert.equal(await call(wd, 'GetRootServiceData'), '');
      assert.equal(await call(wd, 'SaveRootServiceData', 'slot'), null);
      assert.equal(await call(wd, 'GetRootServiceData'), 'slot');
    });
  } finally {
    inst.cleanup();
  }
});

test('drafts saved through the page survive a restart byte for byte', async () => {
  const inst = freshInstall({ env: 'production' });
  const value = b64(JSON.stringify({ name: 'अजय <&> "quoted"', n: 1 }));
  try {
    const first = await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      assert.equal(await call(wd, 'GetDrafts'), '{}');
      // Two overlapping saves both land.
      const both = await wd.executeAsync(
        `const done = arguments[arguments.length - 1];
         Promise.all([window.orvane.App.SaveDraft('ABCDE1234F_FORM_ITR1_26-27', arguments[0], 'aW5mbw=='),
                      window.orvane.App.SaveDraft('ABCDE1234F_PREFILL_26', 'cHJl', 'aQ==')]).then(() => done('ok'), (e) => done(String(e)));`,
        [value]);
      assert.equal(both, 'ok');
      await call(wd, 'SaveDraft', 'GONE', 'x', 'y');
      await call(wd, 'DeleteDraft', 'GONE');
      await call(wd, 'DeleteDraft', 'NEVER_SAVED');
      return call(wd, 'GetDrafts');
    });
    assert.deepEqual(Object.keys(JSON.parse(first)), ['ABCDE1234F_FORM_ITR1_26-27', 'ABCDE1234F_FORM_ITR1_26-27_Info',
      'ABCDE1234F_PREFILL_26', 'ABCDE1234F_PREFILL_26_Info']);
    assert.equal(JSON.parse(first)['ABCDE1234F_FORM_ITR1_26-27'], value);
    const again = await withApp(inst, async (wd) => call(wd, 'GetDrafts'));
    assert.equal(again, first);
  } finally {
    inst.cleanup();
  }
});

test('a damaged info.data starts empty and is kept on disk', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    writeFileSync(join(inst.app, 'info.data'), 'not a draft store');
    await withApp(inst, async (wd) => {
      assert.equal(await call(wd, 'GetDrafts'), '{}');
      await call(wd, 'SaveDraft', 'K', 'dg==', 'aQ==');
    });
    const kept = readdirSync(inst.app).filter((f) => f.startsWith('info.data.damaged-'));
    assert.equal(kept.length, 1);
    assert.equal(readFileSync(join(inst.app, kept[0]), 'utf8'), 'not a draft store');
  } finally {
    inst.cleanup();
  }
});

test('downloads land directly in HOME/Downloads', async () => {
  // The usual umask, which would let a file created 0666 stay group- and world-writable.
  process.umask(0o022);
  const inst = freshInstall({ env: 'production' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      const path = await call(wd, 'DownloadFile', b64('{"a":1}'), '../x.json');
      assert.equal(path, join(inst.downloads, 'x.json'));
      assert.equal(readFileSync(path, 'utf8'), '{"a":1}');
      assert.ok(!existsSync(join(inst.home, 'x.json')));
      assert.equal(await call(wd, 'DownloadFile', b64('x'), '..'), 'err:not allowed to write onto the folder');
      assert.match((await call(wd, 'DownloadFile', 'not base64!', 'y.json')).rejected, /Base64/);
      assert.ok(!existsSync(join(inst.downloads, 'y.json')));
      assert.equal(await call(wd, 'DownloadAsset', '../../etc/passwd', 'p'), 'err:cannot find asset');
      assert.equal(await call(wd, 'DownloadAsset', 'index.html', 'page.html'), join(inst.downloads, 'page.html'));
      assert.equal(await call(wd, 'DownloadPDF', b64('{}'), 'ITR1-Preview.pdf'),
        'err: something went wrong, please contact utility developer with following code : 021');
      // A filled ITR-1 becomes a whole PDF in Downloads under the given name.
      const itr1 = readFileSync(join(ROOT, 'preview/tests/fixtures/itr1-full.json'), 'utf8');
      const pdf = await call(wd, 'DownloadPDF', b64(itr1), 'ITR1-Preview.pdf');
      assert.equal(pdf, join(inst.downloads, 'ITR1-Preview.pdf'));
      assert.equal(readFileSync(pdf).subarray(0, 5).toString(), '%PDF-');
      assert.equal(statSync(pdf).mode & 0o777, 0o644, 'the PDF is no more writable than other downloads');
      // A filled ITR-2 too: its text shows the taxpayer, the year, Indian grouping and a Schedule 112A row.
      const itr2 = readFileSync(join(ROOT, 'preview/tests/fixtures/itr2-full.json'), 'utf8');
      const pdf2 = await call(wd, 'DownloadPDF', b64(itr2), 'ITR2-Preview.pdf');
      assert.equal(pdf2, join(inst.downloads, 'ITR2-Preview.pdf'));
      const text2 = execFileSync('pdftotext', ['-layout', pdf2, '-'], { encoding: 'utf8' });
      for (const want of ['Asha', 'ABCPV1234K', '2026-27', '18,50,000', 'SARAVAN', 'INE999Z01']) {
        assert.ok(text2.includes(want), want);
      }
      // A text where the return has a number: code 021, and no file.
      const bad = JSON.parse(itr2);
      bad.ITR.ITR2['PartB-TI'].GrossTotalIncome = '1850000';
      assert.equal(await call(wd, 'DownloadPDF', b64(JSON.stringify(bad)), 'ITR2-Bad.pdf'),
        'err: something went wrong, please contact utility developer with following code : 021');
      assert.ok(!existsSync(join(inst.downloads, 'ITR2-Bad.pdf')));
      // A filled ITR-3: its own template, the text of the return in the PDF.
      const itr3 = readFileSync(join(ROOT, 'preview/tests/fixtures/itr3-full.json'), 'utf8');
      const pdf3 = await call(wd, 'DownloadPDF', b64(itr3), 'ITR3-Preview.pdf');
      assert.equal(pdf3, join(inst.downloads, 'ITR3-Preview.pdf'));
      const text3 = execFileSync('pdftotext', [pdf3, '-'], { encoding: 'utf8' });
      // Headings print in capitals.
      for (const s of ['ASHA', 'ABCPV1234K', '2026-27', '12,34,567', 'PART B - TTI']) assert.ok(text3.toUpperCase().includes(s), s);
      // A filled ITR-4: the taxpayer, the PAN, Indian grouping, the year and the form's name.
      const itr4 = readFileSync(join(ROOT, 'preview/tests/fixtures/itr4-full.json'), 'utf8');
      const pdf4 = await call(wd, 'DownloadPDF', b64(itr4), 'ITR4-Preview.pdf');
      assert.equal(pdf4, join(inst.downloads, 'ITR4-Preview.pdf'));
      const text4 = execFileSync('pdftotext', ['-layout', pdf4, '-'], { encoding: 'utf8' });
      for (const want of ['Meera', 'ABCPK1234M', '12,34,567', '2026-27', 'SUGAM']) assert.ok(text4.includes(want), want);
      const bad4 = JSON.parse(itr4);
      bad4.ITR.ITR4.IncomeDeductions.GrossSalary = '1234567';
      assert.equal(await call(wd, 'DownloadPDF', b64(JSON.stringify(bad4)), 'ITR4-Bad.pdf'),
        'err: something went wrong, please contact utility developer with following code : 021');
      assert.ok(!existsSync(join(inst.downloads, 'ITR4-Bad.pdf')));
      // A converter that cannot run: code 022 with the reason, and the PDF already there stays whole.
      rmSync(join(inst.app, 'wkhtmltopdf'));
      assert.match(await call(wd, 'DownloadPDF', b64(itr1), 'ITR1-Preview.pdf'),
        /^err: something went wrong, please contact utility developer with following code : 022 \(could not start the converter .*wkhtmltopdf.*\)$/);
      assert.equal(readFileSync(pdf).subarray(0, 5).toString(), '%PDF-');
      rmSync(inst.downloads, { recursive: true });
      assert.equal(await call(wd, 'DownloadFile', b64('x'), 'z.json'), 'err:not allowed to write onto the folder');
      assert.ok(!existsSync(inst.downloads));
    });
  } finally {
    inst.cleanup();
  }
});

test('links go to the opener, only web addresses', async () => {
  const inst = freshInstall({ env: 'production' });
  const record = join(inst.dir, 'opened.txt');
  const opener = join(inst.dir, 'opener.sh');
  writeFileSync(opener, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(opener, 0o755);
  try {
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      assert.equal(await call(wd, 'OpenExternalURL', 'https://example.test/pay?a=1&b=2'), 'OK');
      assert.match(await call(wd, 'OpenExternalURL', 'file:///etc/passwd'), /^err: Failed to open URL: /);
      assert.match(await call(wd, 'OpenExternalURL', '--help'), /^err: Failed to open URL: /);
      await keepsToItsPage(wd);
    }, { env: { ORVANE_URL_OPENER: opener } });
    assert.equal(readFileSync(record, 'utf8'), 'https://example.test/pay?a=1&b=2\n');
  } finally {
    inst.cleanup();
  }
});

// A call posted straight to the host's handler, as a document that has no binding could.
const POST_CALL = `const done = arguments[arguments.length - 1];
  const h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.orvaneCall;
  if (!h) return done({ binding: typeof window.orvane, answer: 'no handler' });
  h.postMessage(JSON.stringify({ m: 'GetDrafts', a: [], t: 'guessed' }))
    .then((v) => done({ binding: typeof window.orvane, answer: v }), (e) => done({ binding: typeof window.orvane, answer: 'refused: ' + e }));`;

// The page's own router may still be moving to its start route on a loaded machine:
// the address is taken once it has held for a second.
async function settledUrl(wd) {
  let was = await wd.cmd('GET', '/url');
  for (let i = 0; i < 20; i++) {
    await sleep(500);
    const now = await wd.cmd('GET', '/url');
    if (now === was) {
      await sleep(500);
      if ((await wd.cmd('GET', '/url')) === now) return now;
    }
    was = now;
  }
  return was;
}

// The window stays on the embedded page, and no other document reaches the host.
async function keepsToItsPage(wd) {
  const own = await settledUrl(wd);
  assert.match(own, /^orvane:\/\/app\//);
  await wd.execute("location.href = 'https://outside.example.test/drafts'");
  await sleep(1500);
  assert.equal(await wd.cmd('GET', '/url'), own, 'the navigation away was refused');
  assert.equal(await call(wd, 'GetDrafts'), '{}', 'the page still reaches the host');
  // A frame of another (opaque) origin: no binding, and its calls are refused.
  await wd.execute(`const f = document.createElement('iframe');
    f.id = 'foreign'; f.sandbox = 'allow-scripts'; f.srcdoc = '<p>other origin</p>';
    document.body.appendChild(f);`);
  await sleep(500);
  const frames = await wd.execute('return window.frames.length');
  await wd.cmd('POST', '/frame', { id: frames - 1 });
  const inFrame = await wd.executeAsync(POST_CALL);
  await wd.cmd('POST', '/frame/parent', {});
  assert.equal(inFrame.binding, 'undefined');
  assert.match(String(inFrame.answer), /^(refused: |no handler)/);
  // A test driver may show a page of this machine: it gets no binding either.
  const server = createServer((req, res) => res.writeHead(200, { 'content-type': 'text/html' }).end('<p>local page</p>'));
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  try {
    await wd.cmd('POST', '/url', { url: `http://127.0.0.1:${server.address().port}/` });
    const outside = await wd.executeAsync(POST_CALL);
    assert.equal(outside.binding, 'undefined');
    assert.match(String(outside.answer), /^(refused: |no handler)/);
  } finally {
    server.close();
  }
}

test('the relay carries the login cookies to the fake portal and answers "error" on a 500', async () => {
  const inst = freshInstall({ env: 'production' });
  const portal = await startFakePortal();
  const base = portalAddress('prod').pathname;
  try {
    portal.reply(`${base}/itrweb/auth/v0.1/returns/submit/wzrd`, { status: 500, body: '{"errors":["down"]}' });
    portal.reply(`${base}/itrweb/auth/v0.1/returns/pdf`, { status: 200, body: '%PDF-1.4 ack', contentType: 'application/pdf' });
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      assert.equal(await call(wd, 'HandleAPI', 'prod', 'SaveEntity', '{}', 'true'), 'error', 'no session yet');
      assert.equal(await call(wd, 'HandleAPI', 'prod', 'Login', '{"entity":"ABCDE1234F","pass":"secret"}', 'false'),
        '{"status":"ok"}');
      const login = portal.requests.at(-1);
      assert.equal(login.body, '{"entity":"ABCDE1234F","pass":"secret"}');
      assert.equal(login.headers['content-type'], 'application/json');
      assert.equal(login.headers['access-control-allow-credentials'], 'false');
      assert.equal(login.headers.cookie, undefined);
      assert.equal(login.headers.expect, undefined);
      assert.equal(login.headers.accept, undefined);
      const saved = await call(wd, 'HandleAPI', 'prod', 'SaveEntity', '{}', 'true');
      assert.equal(JSON.parse(saved).ok, true);
      assert.equal(portal.requests.at(-1).headers.cookie, `${SESSION_COOKIE}=s1`);
      assert.equal(await call(wd, 'HandleAPI', 'prod', 'SubmitReturn', '{}', 'true'), 'error');
      const doc = await call(wd, 'HandleDAPI', 'prod', 'AckPDF', '{"ackNum":"123"}', 'true');
      assert.equal(doc, join(inst.downloads, 'ACK123.pdf'));
      assert.equal(portal.requests.at(-1).headers.acknum, '123');
      assert.equal(readFileSync(doc, 'utf8'), '%PDF-1.4 ack');
      assert.equal(await call(wd, 'HandleEAPI', 'http://127.0.0.1:1/elsewhere', '{}', 'true'), 'error');
      // A reply that is not UTF-8 text is the operation's failure; the program runs on, drafts intact.
      assert.equal(await call(wd, 'SaveDraft', 'ABCDE1234F_FORM_ITR1_26-27', 'ZHJhZnQ=', 'aW5mbw=='), null);
      portal.reply(`${base}/itrweb/auth/v0.1/returns/validate/wzrd`,
        { status: 200, body: Buffer.from([0x7b, 0x22, 0x61, 0x22, 0x3a, 0x22, 0xff, 0xfe, 0x22, 0x7d]) });
      assert.equal(await call(wd, 'HandleAPI', 'prod', 'ValidateReturn', '{}', 'true'), 'error');
      assert.equal(await call(wd, 'GetVersion'), settings.version);
      assert.deepEqual(JSON.parse(await call(wd, 'GetDrafts')),
        { 'ABCDE1234F_FORM_ITR1_26-27': 'ZHJhZnQ=', 'ABCDE1234F_FORM_ITR1_26-27_Info': 'aW5mbw==' });
    });
  } finally {
    await portal.close();
    inst.cleanup();
  }
});
