// Rewrites the ITR-4 preview's fixture returns as the form exports them for the
// PDF preview: each file is imported into the form, every formula is run, and
// the return document the preview is given is written back in its place.
// The minimal return skips the formulas: it stays the form block alone, so the
// preview keeps a case where every other block is absent.
//   npx esbuild forms/itr4/tools/export-preview-fixtures.ts --bundle --platform=node --tsconfig=tsconfig.json | node
import '@angular/compiler';
import { readFileSync, writeFileSync } from 'node:fs';
import { registerITR4 } from '../src/lib/rules/engine-testing';

const dir = '../preview/tests/fixtures';
// The day the fixtures are dated (their creation date), so that age and
// filing-date rules give the same answers whenever this is run.
const systemDate = '2026-07-20';

const fixtures: Array<[name: string, recompute: boolean]> = [
  ['itr4-full.json', true],
  ['itr4-minimal.json', false],
];

for (const [name, recompute] of fixtures) {
  const path = `${dir}/${name}`;
  const engine = registerITR4(systemDate);
  const refusal = engine.importReturn(readFileSync(path, 'utf8'));
  if (refusal) throw new Error(`${name}: the form refused the return: ${refusal}`);
  if (recompute) engine.triggerAllFormulae();
  writeFileSync(path, `${JSON.stringify(engine.generateReturnDocument(), null, 2)}\n`);
  console.log(`wrote ${path}`);
}
