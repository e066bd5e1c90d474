// Fails when a translation key used by a template or a service of the shell
// or the engine is missing from the root English file.
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { build } from 'esbuild';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const en = JSON.parse(readFileSync(join(web, 'shell/public/assets/orvane-live-26/i18n/en.json'), 'utf8'));
const hi = JSON.parse(readFileSync(join(web, 'shell/public/assets/orvane-live-26/i18n/hi.json'), 'utf8'));

const flat = (o, p = '', out = new Set()) => {
  for (const [k, v] of Object.entries(o)) v && typeof v === 'object' ? flat(v, p + k + '.', out) : out.add(p + k);
  return out;
};
const files = (dir) =>
  readdirSync(dir).flatMap((n) => {
    const p = join(dir, n);
    if (statSync(p).isDirectory()) return n === 'node_modules' ? [] : files(p);
    return /\.(ts|html)$/.test(n) && !n.endsWith('.spec.ts') ? [p] : [];
  });

// Quoted texts that look like keys of the root file's groups.
const KEY = /['"]((?:common|labels|messages|buttons|breadcrumbs|DISCLAIMER_MODAL|bankacctypes|bankaccstatus)\.[A-Za-z0-9_.\-]+)['"]/g;
const have = flat(en);
const missing = [];
for (const f of [...files(join(web, 'shell/src')), ...files(join(web, 'shell/libs')), ...files(join(web, 'shared/src/lib/root')), ...files(join(web, 'shared/src/lib/flow')), ...files(join(web, 'shared/src/lib/portal')), ...files(join(web, 'shared/src/lib/screens'))]) {
  for (const m of readFileSync(f, 'utf8').matchAll(KEY)) if (!have.has(m[1])) missing.push(`${m[1]} (${f.slice(web.length + 1)})`);
}
const hiKeys = flat(hi);
const notInHi = [...have].filter((k) => !hiKeys.has(k));
const notInEn = [...hiKeys].filter((k) => !have.has(k));
// The e-verification library's own file, under its root key.
const evDir = join(web, 'shell/public/assets/i18n/orvaneVerify');
const evEn = flat(JSON.parse(readFileSync(join(evDir, 'en.json'), 'utf8')));
const evHi = flat(JSON.parse(readFileSync(join(evDir, 'hi.json'), 'utf8')));
const EV_KEY = /['"](orvaneVerify\.(?:headers|labels|validations|messages|errors|buttons)\.[A-Za-z0-9_.\-]*[A-Za-z0-9])['"]/g;
for (const f of files(join(web, 'shell/libs/orvane-verify'))) {
  for (const m of readFileSync(f, 'utf8').matchAll(EV_KEY)) if (!evEn.has(m[1])) missing.push(`${m[1]} (${f.slice(web.length + 1)})`);
}
for (const k of evEn) if (!evHi.has(k)) notInHi.push(k);
for (const k of evHi) if (!evEn.has(k)) notInEn.push(k);

// No translation file names a real-world tax body or portal: the program's own
// names are Tarvix (the portal) and Kavrel (the department), or a neutral wording.
// (Statutory wording, such as the TDS sections' "Government employees", stays.)
const REAL_NAMES = new RegExp(
  [
    'income[- ]tax department', 'ministry of finance', 'centrali[sz]ed processing cent', '\\bCPC\\b',
    '\\bUIDAI\\b', '\\be-?filing (portal|website|link)', 'incometax\\.gov', 'income[- ]tax (portal|website)', '\\bNSDL\\b', '\\bUTIITSL\\b',
    'आयकर विभाग', 'वित्त मंत्रालय', 'ई-फाइलिंग', 'आयकर पोर्टल', 'आयकर वेबसाइट',
  ].join('|'),
  'i',
);
const translationFiles = (dir) =>
  readdirSync(dir).flatMap((n) => {
    const p = join(dir, n);
    if (statSync(p).isDirectory()) return n === 'node_modules' ? [] : translationFiles(p);
    return n.endsWith('.json') && /[\\/]i18n[\\/]/.test(p) ? [p] : [];
  });
const named = [];
const values = (o, p, f) => {
  for (const [k, v] of Object.entries(o)) {
    if (v && typeof v === 'object') values(v, `${p}${k}.`, f);
    else if (typeof v === 'string' && REAL_NAMES.test(v)) named.push(`${p}${k} (${f.slice(web.length + 1)}): ${v}`);
  }
};
for (const f of [...translationFiles(join(web, 'shell/public/assets')), ...translationFiles(join(web, 'forms'))]) {
  values(JSON.parse(readFileSync(f, 'utf8')), '', f);
}
if (named.length) {
  console.error('translation texts that name a real-world tax body or portal:\n  ' + named.join('\n  '));
  process.exit(1);
}

// ITR-1: the keys its screens use, in both of its files; the slab texts of the
// shared files; and the sizes of its groups.
const itr1Dir = join(web, 'forms/itr1/assets/orvane-live-26/i18n/ITR1');
const itr1En = JSON.parse(readFileSync(join(itr1Dir, 'en.json'), 'utf8'));
const itr1Hi = JSON.parse(readFileSync(join(itr1Dir, 'hi.json'), 'utf8'));
const itr1EnKeys = flat(itr1En);
const itr1HiKeys = flat(itr1Hi);
const ITR1_KEY = /['"`](itr1\.(?:screens|form\.labels)\.[A-Za-z0-9_.\-]+)['"`]/g;
const ITR1_KEY_LIST = /@for \(h of \[([^\]]*)\]; track h\) \{<th>\{\{ 'itr1\.screens\.' \+ h/g;
const ITR1_NUMBERED = /\[([\d, ]+)\]\.map\(\(q\) => `(itr1\.screens\.[a-z_]+)\$\{q\}`\)/g;
for (const f of files(join(web, 'forms/itr1/src'))) {
  const text = readFileSync(f, 'utf8');
  const used = [...text.matchAll(ITR1_KEY)].map((m) => m[1]);
  for (const m of text.matchAll(ITR1_KEY_LIST)) used.push(...[...m[1].matchAll(/'([a-z0-9_]+)'/g)].map((x) => `itr1.screens.${x[1]}`));
  for (const m of text.matchAll(ITR1_NUMBERED)) used.push(...m[1].split(',').map((n) => `${m[2]}${n.trim()}`));
  for (const k of used) {
    if (!itr1EnKeys.has(k)) missing.push(`${k} (${f.slice(web.length + 1)}, ITR1/en.json)`);
    if (k.startsWith('itr1.screens.') && !itr1HiKeys.has(k)) missing.push(`${k} (${f.slice(web.length + 1)}, ITR1/hi.json)`);
  }
}
// Notes, option notes and drop-down announcements are drawn on every screen: both languages have each.
for (const k of itr1EnKeys) {
  if (/^itr1\.(form\.(notes|radio_notes|locked_notes|dropdowns)|screens)\./.test(k) && !itr1HiKeys.has(k)) missing.push(`${k} (ITR1/hi.json)`);
}
const slabs = [...readFileSync(join(web, 'shared/src/lib/tax/slabs.ts'), 'utf8').matchAll(/slab: '([^']+)'/g)].map((m) => m[1]);
for (const code of slabs) {
  for (const k of [`common.labels.tax_calc_${code}`, `common.notes.tax_calc_${code}`]) {
    if (!have.has(k)) missing.push(`${k} (slab row, en.json)`);
    if (!hiKeys.has(k)) missing.push(`${k} (slab row, hi.json)`);
  }
}
// Every message key an ITR-1 rule raises has an English text: the rules are
// built with a recording rule kit and their code read for the keys.
const probeDir = join(web, 'tools/rule-messages');
const recorder = {
  name: 'record-rules',
  setup(b) {
    b.onResolve({ filter: /form-kit\/rule-kit$/ }, (a) => (a.importer.startsWith(probeDir) ? undefined : { path: join(probeDir, 'rule-kit-recorder.ts') }));
  },
};
const bundle = await build({
  entryPoints: [join(probeDir, 'itr1-probe.ts')],
  bundle: true,
  platform: 'node',
  write: false,
  tsconfig: join(web, 'tsconfig.json'),
  logLevel: 'error',
  plugins: [recorder],
});
const probeTmp = mkdtempSync(join(tmpdir(), 'rule-messages-'));
let raised;
try {
  writeFileSync(join(probeTmp, 'probe.cjs'), bundle.outputFiles[0].text);
  raised = JSON.parse(execFileSync(process.execPath, [join(probeTmp, 'probe.cjs')], { encoding: 'utf8', maxBuffer: 1 << 26 }));
} finally {
  rmSync(probeTmp, { recursive: true, force: true });
}
for (const r of raised) {
  if (r.missingText) missing.push(`${r.key} (a rule of ${r.field} names ${r.missingText}, which its table entry lacks)`);
  else if (!itr1EnKeys.has(r.key)) missing.push(`${r.key} (raised by a rule of ${r.field}, ITR1/en.json)`);
}
const raisedCount = new Set(raised.map((r) => r.key)).size;

const groups = (doc) => Object.entries(doc.itr1.form).map(([g, v]) => `${g} ${Object.keys(v).length}`).join(', ');

// Each form's own files: the same keys in English and Hindi, and every
// "itr<n>.form...." key the form's code names is in the English file.
for (const form of ['ITR2', 'ITR3', 'ITR4']) {
  const dir = join(web, `forms/${form.toLowerCase()}`);
  const fEn = flat(JSON.parse(readFileSync(join(dir, `assets/orvane-live-26/i18n/${form}/en.json`), 'utf8')));
  const fHi = flat(JSON.parse(readFileSync(join(dir, `assets/orvane-live-26/i18n/${form}/hi.json`), 'utf8')));
  for (const k of fEn) if (!fHi.has(k)) notInHi.push(`${k} (${form})`);
  for (const k of fHi) if (!fEn.has(k)) notInEn.push(`${k} (${form})`);
  const FORM_KEY = new RegExp(`['"](${form.toLowerCase()}\\.form\\.[A-Za-z0-9_.\\-]*[A-Za-z0-9])['"]`, 'g');
  for (const f of files(join(dir, 'src'))) {
    for (const m of readFileSync(f, 'utf8').matchAll(FORM_KEY)) if (!fEn.has(m[1])) missing.push(`${m[1]} (${f.slice(web.length + 1)})`);
  }
}

// ITR-3's notes and print labels against the counts its statutory texts give;
// the shortfall is told, not failed, until the missing texts are written.
const ITR3_TEXT_COUNTS = { notes: 206, pdf_labels: 23 };
const itr3Form = (lang) => JSON.parse(readFileSync(join(web, `forms/itr3/assets/orvane-live-26/i18n/ITR3/${lang}.json`), 'utf8')).itr3.form;
const itr3Counts = ['en', 'hi'].map((lang) => {
  const form = itr3Form(lang);
  return `${lang} ` + Object.entries(ITR3_TEXT_COUNTS).map(([g, want]) => `${g} ${Object.keys(form[g] ?? {}).length} of ${want}`).join(', ');
});

if (missing.length || notInHi.length || notInEn.length) {
  if (missing.length) console.error('keys missing from en.json:\n  ' + missing.join('\n  '));
  if (notInHi.length) console.error('keys missing from hi.json:\n  ' + notInHi.join('\n  '));
  if (notInEn.length) console.error('keys only in hi.json:\n  ' + notInEn.join('\n  '));
  process.exit(1);
}
console.log(`translation keys: ${have.size} in en.json and hi.json, ${evEn.size} of e-verification; every key used is there`);
console.log(`ITR-1 English: ${groups(itr1En)}; ${raisedCount} message keys the rules raise, each with a text`);
console.log(`ITR-1 Hindi: ${groups(itr1Hi)}`);
console.log(`ITR-3 notes and print labels: ${itr3Counts.join('; ')}`);
