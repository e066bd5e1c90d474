// Writes the English ITR-1 translation file from the field table:
//   npx esbuild forms/itr1/tools/write-translations.ts --bundle --platform=node --tsconfig=tsconfig.json | node
// The engine's types pull in Angular's partially compiled injectables.
import '@angular/compiler';
import { writeFileSync } from 'node:fs';
import { translationFileText } from 'orvane-shared/lib/form-kit/write-translations';
import { formTranslations } from '../src/lib/definition/translations';

const out = 'forms/itr1/assets/orvane-live-26/i18n/ITR1/en.json';
writeFileSync(out, translationFileText(formTranslations()));
console.log(`wrote ${out}`);
