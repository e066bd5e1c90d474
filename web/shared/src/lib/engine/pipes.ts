// Display transforms of the engine's templates (maskers and list filters).

const empty = (v: unknown) => v === undefined || v === null || v === '';

export function maskAadhar(v: unknown): string {
  if (empty(v)) return '';
  const s = String(v);
  return s.charAt(0) + 'xxx xxxx ' + s.slice(-4);
}

function maskMiddle(s: string): string {
  if (s.length > 4) return s.slice(0, 2) + '*'.repeat(s.length - 4) + s.slice(-2);
  if (s.length >= 3) return s.charAt(0) + '*'.repeat(s.length - 2) + s.slice(-1);
  return s;
}

export function maskEmail(v: unknown): string | undefined {
  if (empty(v)) return undefined;
  const s = String(v);
  const at = s.indexOf('@');
  if (at < 0) return maskMiddle(s);
  return maskMiddle(s.slice(0, at)) + s.slice(at);
}

export function maskMobnum(v: unknown): string | undefined {
  if (empty(v)) return undefined;
  const s = String(v);
  return s.length > 4 ? s.slice(0, 2) + '*'.repeat(s.length - 4) + s.slice(-2) : s;
}

/**
 * The masked form of a masked output: a text of more than four characters
 * keeps its last four; groups of four before them show as "xxxx " and the
 * characters left over as "x" ("123456789012" shows "xxxx xxxx 9012").
 */
export function maskedForm(text: string): string {
  const n = text.length;
  if (n <= 4) return text;
  return 'xxxx '.repeat(Math.floor(n / 4) - 1) + 'x'.repeat(n % 4) + text.slice(-4);
}

export function maskAccountNo(v: unknown): string | undefined {
  if (empty(v)) return undefined;
  const s = String(v);
  if (s.length <= 4) return s;
  const masked = 'x'.repeat(s.length - 4) + s.slice(-4);
  return masked.match(/.{1,4}/g)!.join(' ');
}

export function filterSchedule<T>(list: T[] | undefined | null, search: string): T[] | undefined {
  if (!list) return undefined;
  if (!search) return list;
  const q = search.toLowerCase();
  return list.filter((item) => JSON.stringify(item).toLowerCase().includes(q));
}

export function filterDraft(list: string[], search: string | undefined | null): string[] {
  if (search === undefined || search === null) return [];
  if (search === '') return list;
  const q = search.toLowerCase();
  return list.filter((s) => s.toLowerCase().includes(q));
}
