// Writes the English ITR-2 translation file from the field table, and the
// Hindi file with the same keys (Hindi where written, English otherwise):
//   npx esbuild forms/itr2/tools/write-translations.ts --bundle --platform=node --tsconfig=tsconfig.json | node
// The engine's types pull in Angular's partially compiled injectables.
import '@angular/compiler';
import { writeFileSync } from 'node:fs';
import { translationFileText } from 'orvane-shared/lib/form-kit/write-translations';
import { formTranslations } from '../src/lib/definition/translations';
import { hindiTranslations } from '../src/lib/definition/translations-hi';

const dir = 'forms/itr2/assets/orvane-live-26/i18n/ITR2';
const en = formTranslations();
writeFileSync(`${dir}/en.json`, translationFileText(en));
writeFileSync(`${dir}/hi.json`, translationFileText(hindiTranslations(en)));
console.log(`wrote ${dir}/en.json and hi.json`);
