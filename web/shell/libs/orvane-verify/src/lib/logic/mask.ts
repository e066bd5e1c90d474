// Masks contact data and PANs for display.
export function maskData(value: string | null | undefined, kind: string): string {
  const v = value == null ? '' : String(value);
  if (!v) return '';
  const x = (n: number) => 'x'.repeat(Math.max(0, n));
  if (kind === 'email') {
    const at = v.indexOf('@');
    const local = at < 0 ? v : v.slice(0, at);
    const domain = at < 0 ? '' : v.slice(at);
    const masked = local.length <= 2 ? 'xx' : local.slice(0, 2) + x(local.length - 2);
    return masked + domain;
  }
  if (kind === 'mobile' || kind === 'pan') {
    if (v.length <= 4) return x(v.length);
    return v.slice(0, 2) + x(v.length - 4) + v.slice(-2);
  }
  return x(v.length - 2) + v.slice(-2);
}
