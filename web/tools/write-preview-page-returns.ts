// Writes the ITR-1, ITR-2 and ITR-4 returns that the native preview tests print, as
// "Download Preview" hands them to the host: each form's full fixture return
// imported, every formula run, and the return document written under a
// name of its own (the hand-written fixtures stay as they are, for the tests
// that read their figures):
//   npx esbuild tools/write-preview-page-returns.ts --bundle --platform=node --tsconfig=tsconfig.json | node
import '@angular/compiler';
import { readFileSync, writeFileSync } from 'node:fs';
import type { FormEngine } from '../shared/src/lib/engine/engine';
import { registerITR1 } from '../forms/itr1/src/lib/rules/engine-testing';
import { registerITR2 } from '../forms/itr2/src/lib/rules/engine-testing';
import { registerITR4 } from '../forms/itr4/src/lib/rules/engine-testing';

const dir = '../preview/tests/fixtures';
// A day after the due date, so that the returns are belated and carry interest and the late-filing fee; fixed
// so that age and filing-date rules give the same answers whenever this is run.
const systemDate = '2026-12-16';

// Each form with the answers stored over its fixture (ITR-4's fixture is a return filed in answer to a notice).
const forms: Array<[form: string, register: (date: string) => FormEngine, answers: Record<string, unknown>]> = [
  ['itr1', registerITR1, {}],
  ['itr2', registerITR2, {}],
  ['itr4', registerITR4, { 'Personal_Information.FilingStatus.ReturnFileSec': 12 }],
];

for (const [form, register, answers] of forms) {
  const engine = register(systemDate);
  const refusal = engine.importReturn(readFileSync(`${dir}/${form}-full.json`, 'utf8'));
  if (refusal) throw new Error(`${form}: the form refused the return: ${refusal}`);
  for (const [id, v] of Object.entries(answers)) engine.record.setJsonDataByKey(id, v);
  engine.triggerAllFormulae();
  const path = `${dir}/${form}-page-return.json`;
  writeFileSync(path, `${JSON.stringify(engine.generateReturnDocument(), null, 2)}\n`);
  console.log(`wrote ${path}`);
}
