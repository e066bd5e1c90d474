// Every module of a form that declares what its rules read is loaded with the
// form's read list (rules/reads-all.ts), so that no rule loses the fields it
// recomputes because its declaration was never loaded.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, expect, it } from 'vitest';

const sources = (dir: string): string[] =>
  readdirSync(dir).flatMap((f) => {
    const p = join(dir, f);
    if (statSync(p).isDirectory()) return sources(p);
    return p.endsWith('.ts') && !p.endsWith('.spec.ts') ? [p] : [];
  });

/** The form's own modules a module imports (relative imports, as the forms write their own). */
function localImports(file: string): string[] {
  const text = readFileSync(file, 'utf8');
  const specs = [...text.matchAll(/(?:import|export)\s[^;]*?from\s+'(\.[^']+)'|import\s+'(\.[^']+)'/g)].map((m) => m[1] ?? m[2]);
  return specs.flatMap((s) => [`${join(dirname(file), s)}.ts`, join(dirname(file), s, 'index.ts')].filter((p) => existsSync(p)).slice(0, 1));
}

function reachable(entry: string): Set<string> {
  const seen = new Set<string>();
  const walk = (f: string) => {
    if (seen.has(f)) return;
    seen.add(f);
    localImports(f).forEach(walk);
  };
  walk(entry);
  return seen;
}

describe('declared reads are all loaded', () => {
  it.each(['itr1', 'itr2', 'itr3', 'itr4'])('%s: every module declaring reads is reached from rules/reads-all.ts', (form) => {
    const root = `forms/${form}/src/lib`;
    const loaded = reachable(join(root, 'rules/reads-all.ts'));
    const declaring = sources(root).filter((f) => /\bdeclare\w*Reads\(/.test(readFileSync(f, 'utf8')));
    expect(declaring.length).toBeGreaterThan(0);
    expect(declaring.filter((f) => !loaded.has(f))).toEqual([]);
  });
});
