// The year's English texts for component tests: a translator over the root
// en.json that fills {{placeholders}} like the application's.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

const file = resolve(process.cwd(), 'shell/public/assets/orvane-live-26/i18n/en.json');
let texts: Record<string, unknown> | undefined;

function lookup(key: string): unknown {
  texts ??= JSON.parse(readFileSync(file, 'utf8')) as Record<string, unknown>;
  // Walks like the translator: a segment that does not lead to an object joins the next one.
  const segs = key.split('.');
  let cur: unknown = texts;
  let k = '';
  for (let i = 0; i < segs.length; i++) {
    k = k ? `${k}.${segs[i]}` : segs[i];
    const last = i === segs.length - 1;
    const next = cur && typeof cur === 'object' ? (cur as Record<string, unknown>)[k] : undefined;
    if (next !== undefined && (typeof next === 'object' || last)) {
      cur = next;
      k = '';
    } else if (last) return undefined;
  }
  return cur;
}

export function enInstant(key: string, params?: Record<string, unknown>): string {
  const t = lookup(key);
  if (typeof t !== 'string') return key;
  return t.replace(/{{\s*(\w+)\s*}}/g, (m, p) => (params && p in params ? String(params[p]) : m));
}

export const enTranslateService = { instant: enInstant, get: (k: string) => ({ subscribe: (f: (v: string) => void) => f(enInstant(k)) }) };
