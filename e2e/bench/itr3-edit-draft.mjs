// Editing a full ITR-3 draft in the real window: the time from choosing "Edit"
// on the drafts tab to the heaviest screen drawn, Tax Paid with 1,000 TDS2 rows
// or Schedule CG's main screen (target under 1 s for the slower). The return
// (web/forms/itr3/bench/edit-draft-return.ts) is imported once through the
// import page, which keeps it as a draft; each run then goes home and edits it,
// the page itself pressing on through the selection and the hand-over as soon
// as each is drawn, so that only the program's own time is counted. Also: the
// return summary drawn (from leaving the selection to the summary's tiles
// drawn, target under 300 ms), and the proportional set size of the window's
// processes with the return open on Schedule CG, beside a bare window's
// (target at most 2 times). The window renders as a person's does, in
// software like the bare window (a driven window otherwise composites with
// GL, for the driver's screenshots, which this bench never takes).
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, chooseFile, chooseMode, openTab } from '../lib/pages.mjs';
import { callApp } from '../lib/app-call.mjs';
import { exists, hashHas, press, there } from '../lib/road-steps.mjs';
import { BUILD, sleep } from '../lib/harness.mjs';
import { bareWindowPssMB, pidOfBinary, treePssMB } from './memory.mjs';
import { against, median } from './targets.mjs';
import { runBundled } from '../../web/tools/bundle-for-node.mjs';
import { loadavg } from 'node:os';

const RUNS = Number(process.env.BENCH_RUNS || 3);
// Each screen with what shows it drawn.
const SCREENS = {
  taxpaid: '[data-table="ScheduleTDS2.TDSOthThanSalaryDtls"] .table-row',
  schedulecgfor23: 'section[data-screen="ScheduleCGFor23"] [data-page]',
};

// Runs in the page: Edit, on through the selection and the hand-over, the tile, until the screen is drawn.
const EDIT_TO_SCREEN = `
  const [tile, drawn, done] = arguments;
  const q = (s) => document.querySelector(s);
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  const until = (what, f) => new Promise((res, rej) => {
    const t0 = performance.now();
    const tick = () => (f() ? res() : performance.now() - t0 > 60000 ? rej(new Error('no ' + what)) : setTimeout(tick, 5));
    tick();
  });
  (async () => {
    performance.clearMarks();
    const t0 = performance.now();
    q('.draft-card .edit-draft').click();
    await until('selection', () => q('#schedules-continue'));
    await frame();
    const selection = performance.now();
    // The page's own marks: when the form's page began, the lookups were in, the draft was registered.
    const at = (name) => performance.getEntriesByName(name, 'mark')[0]?.startTime ?? NaN;
    const registration = at('itr3-select-registered') - at('itr3-select-lookups');
    const before = at('itr3-select-start') - t0;
    q('#schedules-continue').click();
    await until('hand-over', () => q('#proceed-skip'));
    q('#proceed-skip').click();
    await until('summary', () => q('#summary-' + tile + ' button'));
    await frame();
    const summary = performance.now();
    q('#summary-' + tile + ' button').click();
    await until('screen', () => q(drawn) && q('#screen-confirm'));
    await frame();
    await frame();
    const screen = performance.now();
    done({ before, registration, selection: selection - t0, summary: summary - selection, screen: screen - summary, total: screen - t0,
      rows: document.querySelectorAll(drawn).length });
  })().catch((e) => done({ error: String(e) }));`;

const scratch = mkdtempSync(join(tmpdir(), 'orvane-bench-draft-'));
const file = join(scratch, 'return.json');
process.env.ORVANE_BENCH_RETURN = file;
await runBundled('./forms/itr3/bench/edit-draft-return.ts');
const text = readFileSync(file, 'utf8');
const pan = JSON.parse(text).ITR.ITR3.PartA_GEN1.PersonalInfo.PAN;
const inst = freshInstall({ env: 'development' });
const runs = Object.fromEntries(Object.keys(SCREENS).map((k) => [k, []]));
let pssOpen = 0;
try {
  await withApp(inst, async (wd) => {
    await there(wd, '#file-return', 60000);
    // The full return, imported once, is kept as a draft.
    await chooseMode(wd, 'import_json');
    await atRoute(wd, '/fo-upload-itr-json');
    await chooseFile(wd, '#itr-json-file', 'return.json', text);
    await there(wd, '#import-success', 30000);
    await press(wd, '#import-proceed');
    await hashHas(wd, 'fo-select-schedules', 60000);
    await press(wd, '#schedules-continue');
    await press(wd, '#proceed-skip');
    await there(wd, '#summary-title', 60000);
    await wd.waitFor(async () => Object.keys(JSON.parse(await callApp(wd, 'GetDrafts'))).some((k) => k.startsWith(`${pan}_FORM_ITR3`)), { what: 'the draft kept' });
    for (let i = 0; i < RUNS; i++) {
      for (const [tile, drawn] of Object.entries(SCREENS)) {
        await wd.execute('location.hash = arguments[0]', [HOME]);
        await atRoute(wd, HOME);
        await openTab(wd, 1);
        await there(wd, '.draft-card .edit-draft');
        if (await exists(wd, '#popup_ok')) await press(wd, '#popup_ok');
        const r = await wd.executeAsync(EDIT_TO_SCREEN, [tile, drawn]);
        if (r.error) throw new Error(`${tile}: ${r.error}`);
        runs[tile].push(r);
      }
    }
    // Schedule CG's main screen is the last drawn: the window's memory with the return open there.
    await sleep(2000);
    pssOpen = treePssMB(pidOfBinary(inst.binary));
  }, { env: { ORVANE_SOFTWARE_RENDERING: '1' } });
} finally {
  inst.cleanup();
  rmSync(scratch, { recursive: true, force: true });
}

const list = (rs, key) => rs.map((r) => r[key].toFixed(0)).join(', ');
for (const [tile, rs] of Object.entries(runs)) {
  console.log(`ITR-3 full draft, Edit to ${tile === 'taxpaid' ? 'Tax Paid (1,000 TDS2 rows)' : "Schedule CG's main screen"} drawn (ms): ${list(rs, 'total')}; ` +
    `of which the selection ${list(rs, 'selection')} (the form's page reached after ${list(rs, 'before')}, the draft registered in ${list(rs, 'registration')}), the summary ${list(rs, 'summary')}, the screen ${list(rs, 'screen')}; rows or parts drawn: ${rs[0].rows}`);
}
// The yardstick: a bare window's processes once settled.
const pssBare = await bareWindowPssMB(join(BUILD, 'host', 'bare_window'));

const slower = Object.entries(runs).map(([tile, rs]) => [tile, median(rs.map((r) => r.total))]).sort((a, b) => b[1] - a[1])[0];
console.log(`load average ${loadavg().map((x) => x.toFixed(1)).join(' ')}`);
against('ITR-3 full draft, Edit to Tax Paid (1,000 TDS2 rows) drawn, median', median(runs.taxpaid.map((r) => r.total)), 1000);
against("ITR-3 full draft, Edit to Schedule CG's main screen drawn, median", median(runs.schedulecgfor23.map((r) => r.total)), 1000);
against('ITR-3 full draft, the return summary drawn, median', median(Object.values(runs).flat().map((r) => r.summary)), 300);
console.log(`heaviest screen: ${slower[0]}, median ${slower[1].toFixed(0)} ms from Edit to drawn`);
against(`memory with the full ITR-3 open on Schedule CG (${pssOpen.toFixed(0)} MB) / bare window (${pssBare.toFixed(0)} MB)`, pssOpen / pssBare, 2, { unit: '×', digits: 2 });
