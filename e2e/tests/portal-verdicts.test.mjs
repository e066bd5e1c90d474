// Portal replies judged by what they must carry, in the real window at the
// fake portal: a validation without an acknowledgement number, a submission
// whose successFlag is not true, and an ITR-V that is an error page each end
// as the failure they are, with a message, and nothing is saved as a receipt.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { startFakePortal, useFilingReplies, validationReply, submissionReply } from '../fakes/portal.mjs';
import { SHARED, NO_FORM, go, clickWhenThere, stateIs, seed, validateAccepted } from '../lib/portal-road.mjs';

let portal;
before(async () => { portal = await startFakePortal(); });
after(async () => { await portal?.close(); });

async function withFiling(t, lists, body) {
  portal.clear();
  const filing = useFilingReplies(portal, lists);
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await body(wd, filing, inst);
    });
  } finally {
    inst.cleanup();
  }
}

async function submitLater(wd) {
  await clickWhenThere(wd, '#choice-later');
  await clickWhenThere(wd, '#later-continue');
  await wd.waitFor(async () => (await wd.findAll('#everify-30-days')).length === 0, { what: '30-day notice closed' });
  await clickWhenThere(wd, '#verification-continue:not([disabled])');
  await clickWhenThere(wd, '#confirm-submit');
}

test('a validation reply with an empty acknowledgement number is refused and says why', async (t) => {
  await withFiling(t, { validate: [validationReply({ arnNumber: '' })] }, async (wd) => {
    await go(wd, SHARED + 'fo-upload-level-validation');
    await stateIs(wd, '#upload-level-validation', 'rejected');
    assert.match(await wd.waitForText('#misc-errors'), /carries no acknowledgement number/);
    assert.equal((await wd.findAll('#validation-success')).length, 0);
    assert.equal((await wd.findAll('#proceed-to-verification')).length, 0);
  });
});

test('a submission whose successFlag is "false" fails with its ERROR message, never "Submitted successfully!"', async (t) => {
  const refused = submissionReply({ arnNumber: '200000000000033', successFlag: 'false', messages: [{ code: 'Runtime Exception Code', desc: 'Return not stored', type: 'ERROR' }] });
  await withFiling(t, { validate: [validationReply({ arnNumber: '100000000000033' })], submit: [refused] }, async (wd) => {
    await validateAccepted(wd);
    await submitLater(wd);
    await stateIs(wd, '#submit-level-validation', 'rejected');
    assert.match(await wd.waitForText('#misc-errors'), /Return not stored/);
    assert.doesNotMatch(await wd.execute('return document.body.innerText'), /Submitted successfully/);
    assert.equal((await wd.findAll('#submission-proceed')).length, 0);
  });
});

test('an ITR-V that is an error page is not saved as the receipt; the page says it could not be had', async (t) => {
  const lists = {
    validate: [validationReply({ arnNumber: '100000000000044' })],
    submit: [submissionReply({ arnNumber: '200000000000044' })],
    itrvPdf: [{ status: 200, contentType: 'application/pdf', body: '<html><body>Service Unavailable</body></html>' }],
  };
  await withFiling(t, lists, async (wd, _filing, inst) => {
    await validateAccepted(wd);
    await submitLater(wd);
    await stateIs(wd, '#submit-level-validation', 'accepted');
    await clickWhenThere(wd, '#submission-proceed');
    await clickWhenThere(wd, '#download-itrv');
    assert.match(await wd.waitForText('.toast2-message'), /could not be fetched/);
    assert.deepEqual(readdirSync(inst.downloads).filter((f) => f.endsWith('.pdf')), []);
  });
});
