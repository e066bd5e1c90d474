// What JSON.parse lets pass silently and a return must not: a member given
// twice (the last one would win) and a number that cannot be kept as written
// (1e309 becomes Infinity and then null; 30 digits lose their last ones).
// Read from the text itself, which has already parsed, so the grammar holds.

export type TextProblem = { kind: 'duplicateKey' | 'inexactNumber'; path: Array<string | number> };

/** Significant digits a double keeps exactly whatever they are. */
const EXACT_DIGITS = 15;

/** Whether a JSON number literal is kept exactly as a double: finite, not underflowing, at most 15 significant digits. */
export function isExactNumber(literal: string): boolean {
  const n = Number(literal);
  if (!Number.isFinite(n)) return false;
  const m = /^-?(\d+)(?:\.(\d+))?(?:[eE][+-]?\d+)?$/.exec(literal);
  if (!m) return false;
  const significant = (m[1] + (m[2] ?? '')).replace(/^0+/, '').replace(/0+$/, '');
  if (significant === '') return true; // a zero
  if (n === 0) return false; // too small to be anything but 0
  if (Number.isInteger(n) && !Number.isSafeInteger(n) && m[2] === undefined && !/[eE]/.test(literal)) return false;
  return significant.length <= EXACT_DIGITS;
}

type Level = { keys?: Set<string>; key?: string; index: number };

const isSpace = (c: number) => c === 0x20 || c === 0x0a || c === 0x0d || c === 0x09;

/** The first duplicate member or inexact number of a JSON text that parses, with its path; undefined when there is none. */
export function firstTextProblem(text: string): TextProblem | undefined {
  const stack: Level[] = [];
  const pathOf = () => stack.map((l) => (l.keys ? (l.key as string) : l.index));
  let expectKey = false;
  let i = 0;
  while (i < text.length) {
    const c = text.charCodeAt(i);
    if (isSpace(c) || c === 0x3a /* : */) {
      i++;
    } else if (c === 0x7b /* { */) {
      stack.push({ keys: new Set(), index: 0 });
      expectKey = true;
      i++;
    } else if (c === 0x5b /* [ */) {
      stack.push({ index: 0 });
      expectKey = false;
      i++;
    } else if (c === 0x7d || c === 0x5d /* } ] */) {
      stack.pop();
      i++;
    } else if (c === 0x2c /* , */) {
      const top = stack[stack.length - 1];
      if (top.keys) expectKey = true;
      else top.index++;
      i++;
    } else if (c === 0x22 /* " */) {
      const start = i++;
      let escaped = false;
      while (i < text.length && text.charCodeAt(i) !== 0x22) {
        if (text.charCodeAt(i) === 0x5c) {
          escaped = true;
          i++;
        }
        i++;
      }
      i++;
      if (expectKey) {
        const top = stack[stack.length - 1];
        const key = escaped ? (JSON.parse(text.slice(start, i)) as string) : text.slice(start + 1, i - 1);
        top.key = key;
        if (top.keys!.has(key)) return { kind: 'duplicateKey', path: pathOf() };
        top.keys!.add(key);
        expectKey = false;
      }
    } else if (c === 0x2d || (c >= 0x30 && c <= 0x39)) {
      const start = i;
      while (i < text.length && /[-+0-9.eE]/.test(text[i])) i++;
      if (!isExactNumber(text.slice(start, i))) return { kind: 'inexactNumber', path: pathOf() };
    } else {
      i++; // the letters of true, false and null
    }
  }
  return undefined;
}
