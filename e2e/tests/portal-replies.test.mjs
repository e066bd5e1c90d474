// Portal replies the page cannot take, in the real window at the fake portal:
// a validation reply whose members are of the wrong kinds, one that trickles
// in a byte at a time and never ends, and a small compressed one that inflates
// to a gigabyte. Each ends as a failed validation with the message that says
// what happened, never as "accepted", and the spinner is up while the call runs.
//
// The trickling reply runs into the relay's overall limit per call
// (relayCallTimeoutSeconds, compiled in from the settings). The ordinary build
// gives 60 s; tools/test-signing-tls.sh makes a second build from a copy of
// the settings with a limit of a few seconds and runs this file against it too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { freshInstall, withApp } from '../lib/harness.mjs';
import settings from '../lib/settings.mjs';
import { startFakePortal, useFilingReplies } from '../fakes/portal.mjs';
import { NO_FORM, SHARED, go, present, seed, stateIs } from '../lib/portal-road.mjs';

const LIMIT_S = Number(settings.relayCallTimeoutSeconds || 60);
const SHORT_LIMIT = LIMIT_S <= 15 ? false : `the relay's limit of this build is ${LIMIT_S} s: the short-limit build (tools/test-signing-tls.sh) runs this`;

let portal;
before(async () => { portal = await startFakePortal(); });
after(async () => { await portal?.close(); });

const toast = (wd) => wd.waitForText('.toast2-message');

// The peak resident size (kB) of the preparer's own process, where the relay runs.
function preparerPeakKB(binary) {
  const exe = (p) => { try { return readlinkSync(`/proc/${p}/exe`); } catch { return ''; } };
  const parent = (p) => readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1];
  const pid = readdirSync('/proc').find((p) => /^\d+$/.test(p) && exe(p) === binary && exe(parent(p)) !== binary);
  return Number(/VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
}

/** Validation with the scripted reply: the page's verdict, its message and how long the call took (s). */
async function validateWith(t, reply, timeout) {
  portal.clear();
  const filing = useFilingReplies(portal, { validate: [reply] });
  const inst = freshInstall({ env: 'development' });
  try {
    return await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      const peakBefore = preparerPeakKB(inst.binary);
      const started = Date.now();
      await go(wd, SHARED + 'fo-upload-level-validation');
      await present(wd, '#upload-level-validation');
      let spinnerSeen = false;
      await wd.waitFor(async () => {
        const [state, spinner] = await wd.execute(
          `return [document.querySelector('#upload-level-validation')?.getAttribute('data-state') ?? '',
                   !!document.querySelector('lib-loader-dialog2 [role="status"]')]`);
        if (state === 'validating' && spinner) spinnerSeen = true;
        return state && state !== 'validating';
      }, { what: 'validation ended', timeout: timeout * 1000, interval: 250 });
      const took = (Date.now() - started) / 1000;
      await stateIs(wd, '#upload-level-validation', 'failed');
      const message = await toast(wd);
      assert.equal(filing.calls('validate').length, 1, 'one call, not retried');
      assert.equal((await wd.findAll('#proceed-to-verification')).length, 0, 'never accepted');
      return { message, took, spinnerSeen, peakGrewKB: preparerPeakKB(inst.binary) - peakBefore };
    });
  } finally {
    inst.cleanup();
  }
}

test('a reply with its members of the wrong kinds is a failed validation that says the answer could not be read', async (t) => {
  const r = await validateWith(t, { status: 200, body: '{"errors":{"a":1},"arnNumber":{"x":1},"successFlag":[1]}' }, 30);
  if (!r) return;
  assert.match(r.message, /The portal's answer could not be read/);
});

test('a reply that trickles in and never ends fails at the relay\'s limit, counted from the start, with its message', { skip: SHORT_LIMIT }, async (t) => {
  // A byte every half second: a clock restarted at each byte would never run out.
  const r = await validateWith(t, { status: 200, body: '{"arnNumber":', trickle: 500 }, LIMIT_S + 30);
  if (!r) return;
  assert.match(r.message, /The portal did not answer in time/);
  assert.ok(r.took >= LIMIT_S - 1, `ended after ${r.took} s, before the limit of ${LIMIT_S} s`);
  assert.ok(r.took < LIMIT_S + 15, `ended after ${r.took} s, well past the limit of ${LIMIT_S} s`);
  assert.ok(r.spinnerSeen, 'the spinner is up while the call runs');
});

test('a small compressed reply that inflates to a gigabyte fails at the size bound, at once, with its own message', async (t) => {
  const bomb = gzipSync(Buffer.alloc(1 << 30), { level: 9 });
  assert.ok(bomb.length < 8 << 20, `the reply on the wire is small (${bomb.length} bytes)`);
  const r = await validateWith(t, { status: 200, body: bomb, headers: { 'content-encoding': 'gzip' } }, 30);
  if (!r) return;
  assert.match(r.message, /larger than this program accepts/);
  assert.ok(r.took < Math.min(LIMIT_S, 20), `ended after ${r.took} s`);
  assert.ok(r.peakGrewKB < 200 * 1024, `the preparer grew by ${r.peakGrewKB} kB`);
});
