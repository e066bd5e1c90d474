// Writes the full return of the computation benchmark, computed and sealed as
// "Download JSON" exports it, for the native preview tests. "Download
// Preview" sends the same record unsealed (the preview page opens after the
// internal validation, which completed the record); those tests print both:
//   npx esbuild forms/itr3/tools/write-preview-fixture.ts --bundle --platform=node --tsconfig=tsconfig.json | node
// The engine's types pull in Angular's partially compiled injectables.
import '@angular/compiler';
import { writeFileSync } from 'node:fs';
import { fullReturnEngine } from '../bench/full-return';

const file = '../preview/tests/fixtures/itr3-page-return.json';
const engine = fullReturnEngine();
engine.triggerAllFormulae();
writeFileSync(file, engine.exportReturn() + '\n');
console.log(`wrote ${file}`);
