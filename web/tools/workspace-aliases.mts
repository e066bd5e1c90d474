// The workspace's libraries by the names the code imports them under
// (tsconfig.json's paths), for tools that do not read tsconfig (vitest).
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('../', import.meta.url));
const paths: Record<string, string[]> = JSON.parse(readFileSync(web + 'tsconfig.json', 'utf8')).compilerOptions.paths;

export const workspaceAliases = Object.entries(paths)
  .sort(([a], [b]) => b.length - a.length)
  // "orvane-shared/lib/*" names every file below the folder.
  .map(([find, [to]]) =>
    find.endsWith('/*')
      ? { find: new RegExp(`^${find.slice(0, -1)}(.*)$`), replacement: web + to.slice(0, -1) + '$1' }
      : { find: new RegExp(`^${find}$`), replacement: web + to },
  );
