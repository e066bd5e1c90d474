// Proportional set size of a window's processes: the program and everything it
// started (WebKit's web and network processes), read from /proc. Shared pages
// count once over the whole set, split between the processes that map them.
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';

const pids = () => readdirSync('/proc').filter((p) => /^\d+$/.test(p)).map(Number);

function parentOf(pid) {
  try {
    // The command name may hold spaces and brackets: the fields after its last ')' are fixed.
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return -1;
  }
}

/** The process and all its descendants. */
export function processTree(root) {
  const children = new Map();
  for (const p of pids()) {
    const parent = parentOf(p);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(p);
  }
  const out = [];
  const walk = (p) => {
    out.push(p);
    for (const c of children.get(p) ?? []) walk(c);
  };
  walk(root);
  return out;
}

function pssKB(pid) {
  try {
    const m = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
    return m ? Number(m[1]) : 0;
  } catch {
    return 0;
  }
}

/** MB of proportional set size over the process and its descendants. */
export function treePssMB(root) {
  return processTree(root).reduce((sum, p) => sum + pssKB(p), 0) / 1024;
}

/** The id of the running process of this executable (a fresh installation's copy is unique). */
export function pidOfBinary(binary) {
  for (const p of pids()) {
    try {
      if (readlinkSync(`/proc/${p}/exe`) === binary) return p;
    } catch {}
  }
  return -1;
}

/** MB of a bare window's processes (the yardstick), read `settleMs` after its page is ready. */
export async function bareWindowPssMB(binary, settleMs = 2000) {
  const proc = spawn(binary, [], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((r) => proc.on('exit', r));
  try {
    await new Promise((resolve, reject) => {
      let out = '';
      const timer = setTimeout(() => reject(new Error('the bare window was not ready within 30 s')), 30000);
      proc.stdout.on('data', (d) => {
        out += d;
        if (out.includes('page ready')) {
          clearTimeout(timer);
          resolve();
        }
      });
    });
    await new Promise((r) => setTimeout(r, settleMs));
    return treePssMB(proc.pid);
  } finally {
    proc.kill('SIGTERM');
    await exited;
  }
}
