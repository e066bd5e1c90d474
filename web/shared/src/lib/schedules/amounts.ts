// Readers that turn whatever a form hands over into figures the arithmetic can trust:
// a schedule's functions never see NaN, and never throw on a missing value.

/** A finite number, else 0 (a signed figure such as gross total income). */
export function figure(x: unknown): number {
  const n = typeof x === 'number' ? x : typeof x === 'string' && x.trim() !== '' ? Number(x) : NaN;
  return Number.isFinite(n) ? n : 0;
}

/** An amount: a finite number above 0, else 0 (a negative or unreadable amount counts nothing). */
export function amount(x: unknown): number {
  const n = figure(x);
  return n > 0 ? n : 0;
}

/** A code or flag: the text, else "". */
export function code(x: unknown): string {
  return typeof x === 'string' ? x.trim() : typeof x === 'number' && Number.isFinite(x) ? String(x) : '';
}

/** The sum of a schedule's amounts (a table total: 80C, the loan interest of 80E to 80EEB). */
export function scheduleTotal(amounts: readonly unknown[] | null | undefined): number {
  return Array.isArray(amounts) ? amounts.reduce<number>((s, x) => s + amount(x), 0) : 0;
}
