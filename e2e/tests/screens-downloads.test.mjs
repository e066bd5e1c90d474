// The screens' downloads through the real window: every sample document of
// the documents help and the CSV instructions are embedded in the program and
// land in Downloads byte for byte; a CSV template is written as given.
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT, freshInstall, withApp } from '../lib/harness.mjs';

const DOCS = join(ROOT, 'web/shared/assets/orvane-shared/documents');
const SAMPLES = [
  ['1_Form16_Sample.pdf', 'Form16_Sample.pdf'],
  ['2_Form16A_Sample.pdf', 'Form16A_Sample.pdf'],
  ['3_Form26AS_Sample.pdf', 'Form26AS_Sample.pdf'],
  ['4_Bank_Statement_Sample.pdf', 'Bank_Statement_Sample.pdf'],
  ['5_Housing_Interest_Sample.pdf', 'Housing_Interest_Sample.pdf'],
  ['6_ITR_Donation_Receipt_Sample.pdf', 'ITR_Donation_Receipt_Sample.pdf'],
  ['7_Rent_Receipt_Sample.pdf', 'Rent_Receipt_Sample.pdf'],
  ['8_Investment_Premium.pdf', 'Investment_Premium.pdf'],
  ['112A_115AD_CSV_Instructions.pdf', '112A_115AD_CSV_Instructions.pdf'],
];

function call(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.orvane.App[arguments[0]](...arguments[1]).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e && e.message || e) }));`,
    [op, args]);
}

test('sample documents and a CSV template are saved into Downloads', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      for (const [file, name] of SAMPLES) {
        assert.equal(await call(wd, 'DownloadAsset', `assets/orvane-shared/documents/${file}`, name), join(inst.downloads, name));
        assert.deepEqual(readFileSync(join(inst.downloads, name)), readFileSync(join(DOCS, file)), file);
      }
      assert.match(await call(wd, 'DownloadAsset', 'assets/orvane-shared/documents/none.pdf', 'none.pdf'), /^err:/);
      const header = '"Name of the Share ""A""","ISIN Code",';
      const path = await call(wd, 'DownloadFile', Buffer.from(header, 'utf8').toString('base64'), 'Schedule112A_template.csv');
      assert.equal(path, join(inst.downloads, 'Schedule112A_template.csv'));
      assert.equal(readFileSync(path, 'utf8'), header);
    });
  } finally {
    inst.cleanup();
  }
});
