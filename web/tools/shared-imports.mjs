// The forms reach the engine library through the workspace's aliases, never
// by climbing folders, and a form's definition never depends on its rules.
//
//   node tools/shared-imports.mjs           rewrites every relative import of
//                                           web/shared from a form into an alias
//   node tools/shared-imports.mjs --check   lists what would be rewritten and
//                                           any definition/rules import cycle;
//                                           fails when it finds one
//
// Run from web/ (or anywhere: paths are taken from this file's place).
import { readFileSync, readdirSync, statSync, writeFileSync, existsSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const shared = join(web, 'shared', 'src');
const forms = join(web, 'forms');

// The alias of each folder or entry file of web/shared/src (tsconfig.json's paths).
const ENTRIES = [
  [join(shared, 'public-api'), 'orvane-shared'],
  [join(shared, 'root-api'), 'orvane-shared/root'],
  [join(shared, 'testing-api'), 'orvane-shared/testing'],
];
const LIB = join(shared, 'lib') + sep;
const LIB_ALIAS = 'orvane-shared/lib/';

// import ... from '...'; import '...'; export ... from '...'; import('...')
const SPECIFIER = /(\bfrom\s*|\bimport\s*\(?\s*)(['"])([^'"\n]+)\2/g;

function walk(dir, out = []) {
  for (const name of readdirSync(dir)) {
    if (name === 'node_modules' || name.startsWith('.')) continue;
    const p = join(dir, name);
    if (statSync(p).isDirectory()) walk(p, out);
    else if (/\.(ts|mts)$/.test(name) && !name.endsWith('.d.ts')) out.push(p);
  }
  return out;
}

/** The alias for a relative specifier of `file` that lands in web/shared, or undefined. */
function aliasOf(file, spec) {
  if (!spec.startsWith('.')) return undefined;
  const target = resolve(dirname(file), spec);
  for (const [entry, alias] of ENTRIES) if (target === entry || target === `${entry}.ts`) return alias;
  if (target.startsWith(LIB)) return LIB_ALIAS + relative(LIB, target).split(sep).join('/');
  return undefined;
}

/** The file a specifier of `file` names inside the workspace (relative or through an alias), or undefined. */
function fileOf(file, spec) {
  let base;
  if (spec.startsWith('.')) base = resolve(dirname(file), spec);
  else if (spec.startsWith(LIB_ALIAS)) base = join(LIB, spec.slice(LIB_ALIAS.length));
  else return undefined;
  for (const p of [`${base}.ts`, join(base, 'index.ts'), base]) if (existsSync(p) && statSync(p).isFile()) return p;
  return undefined;
}

// Type-only imports vanish from the compiled code: they make no cycle at load.
const TYPE_ONLY = /^\s*(import|export)\s+type\s[^;]*;/gm;
const specifiers = (text) => [...text.replace(TYPE_ONLY, '').matchAll(SPECIFIER)].map((m) => m[3]);

/** Import cycles that run through both a form's definition folder and its rules folder. */
function definitionRuleCycles(files) {
  const graph = new Map(files.map((f) => [f, specifiers(readFileSync(f, 'utf8')).map((s) => fileOf(f, s)).filter(Boolean)]));
  // Tarjan's strongly connected components.
  let index = 0;
  const idx = new Map(), low = new Map(), stack = [], on = new Set(), found = [];
  const visit = (v) => {
    idx.set(v, index); low.set(v, index); index++;
    stack.push(v); on.add(v);
    for (const w of graph.get(v) ?? []) {
      if (!graph.has(w)) continue;
      if (!idx.has(w)) { visit(w); low.set(v, Math.min(low.get(v), low.get(w))); }
      else if (on.has(w)) low.set(v, Math.min(low.get(v), idx.get(w)));
    }
    if (low.get(v) === idx.get(v)) {
      const part = [];
      let w;
      do { w = stack.pop(); on.delete(w); part.push(w); } while (w !== v);
      const inFolder = (name) => part.some((f) => f.includes(`${sep}src${sep}lib${sep}${name}${sep}`));
      if (inFolder('definition') && inFolder('rules')) found.push(part.map((f) => relative(web, f)).sort());
    }
  };
  for (const f of graph.keys()) if (!idx.has(f)) visit(f);
  return found;
}

const check = process.argv.includes('--check');
const files = walk(forms);
let climbing = 0;
for (const file of files) {
  const text = readFileSync(file, 'utf8');
  let changed = false;
  const next = text.replace(SPECIFIER, (whole, lead, quote, spec) => {
    const alias = aliasOf(file, spec);
    if (alias === undefined) return whole;
    changed = true;
    climbing++;
    if (check) console.log(`${relative(web, file)}: '${spec}' should be '${alias}'`);
    return `${lead}${quote}${alias}${quote}`;
  });
  if (changed && !check) writeFileSync(file, next);
}
const cycles = definitionRuleCycles([...files, ...walk(shared)]);
for (const c of cycles) console.log(`definition and rules import each other: ${c.join(' ')}`);
if (check) {
  if (climbing > 0 || cycles.length > 0) {
    console.log(`${climbing} relative import(s) of web/shared from a form, ${cycles.length} definition/rules cycle(s)`);
    process.exit(1);
  }
  console.log('forms import web/shared through its aliases only; no definition/rules cycle');
} else {
  console.log(`rewrote ${climbing} import(s) of web/shared into aliases`);
  if (cycles.length > 0) process.exit(1);
}
