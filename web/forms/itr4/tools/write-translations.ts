// Writes the ITR-4 translation files from the field table:
//   npx esbuild forms/itr4/tools/write-translations.ts --bundle --platform=node --tsconfig=tsconfig.json | node
// en.json is the English tree; hi.json has the same keys, in Hindi where
// hindi-texts.ts has a text and in English elsewhere.
import '@angular/compiler';
import { writeFileSync } from 'node:fs';
import { translationFileText, type TranslationTree } from 'orvane-shared/lib/form-kit/write-translations';
import { formTranslations } from '../src/lib/definition/translations';
import { HINDI } from './hindi-texts';

const dir = 'forms/itr4/assets/orvane-live-26/i18n/ITR4';
const en = formTranslations();

/** The English tree with each text that has a Hindi one replaced. */
function hindi(tree: TranslationTree, path: string[] = []): TranslationTree {
  return Object.fromEntries(
    Object.entries(tree).map(([k, v]) => {
      const at = [...path, k].join('.');
      return [k, typeof v === 'string' ? (HINDI[at] ?? HINDI[v] ?? v) : hindi(v as TranslationTree, [...path, k])];
    }),
  );
}

writeFileSync(`${dir}/en.json`, translationFileText(en));
writeFileSync(`${dir}/hi.json`, translationFileText(hindi(en)));
console.log(`wrote ${dir}/en.json and hi.json`);
