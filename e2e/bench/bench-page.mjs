// Runs a benchmark page built by `ng build <project>` in the real window: the
// page is served on 127.0.0.1, orvane's window is pointed at it `runs` times,
// and each load's JSON result (the text of #bench-result) is collected.
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { join, resolve, dirname, extname, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { freshInstall, startDriver, waitGone, endLeftovers } from '../lib/harness.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

export async function runBenchPage(project, runs = Number(process.env.BENCH_RUNS || 5)) {
  const dist = join(web, `dist/${project}/browser`);
  if (!existsSync(join(dist, 'main.js')) || process.env.BENCH_REBUILD) {
    execFileSync('npx', ['ng', 'build', project], { cwd: web, stdio: ['ignore', 'ignore', 'inherit'] });
  }
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(dist, path === '/' ? 'index.html' : path);
    if (!file.startsWith(dist) || !existsSync(file)) return res.writeHead(404).end();
    res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' }).end(readFileSync(file));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const inst = freshInstall({ env: 'development' });
  process.env.HOME = inst.home;
  const wd = await startDriver();
  const out = [];
  try {
    await wd.start(inst.binary);
    for (let i = 0; i < runs; i++) {
      await wd.cmd('POST', '/url', { url });
      const text = await wd.waitFor(
        async () => {
          const found = await wd.findAll('#bench-result');
          return found.length ? wd.text(found[0]) : '';
        },
        { interval: 20, timeout: 60000, what: 'benchmark result' },
      );
      const r = JSON.parse(text);
      if (r.error) throw new Error(r.error);
      out.push(r);
    }
  } finally {
    await wd.stopDriver();
    await waitGone(inst.binary);
    endLeftovers(inst.binary);
    inst.cleanup();
    server.close();
  }
  return out;
}

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
