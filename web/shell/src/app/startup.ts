// Reading the host's answers at start.

// The two-digit routing year: the year's text from its third character on.
export function routingAyOf(year: string): string {
  return String(year).substring(2);
}

export function translationPathOf(routingAy: string): string {
  return `./assets/orvane-live-${routingAy}/i18n/`;
}

// The host's draft store: a JSON object of key to Base64 text. Anything else is no drafts.
export function parseDrafts(answer: unknown): Record<string, string> {
  if (typeof answer !== 'string') return {};
  try {
    const parsed = JSON.parse(answer);
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) return {};
    const drafts: Record<string, string> = {};
    for (const [k, v] of Object.entries(parsed)) if (typeof v === 'string') drafts[k] = v;
    return drafts;
  } catch {
    return {};
  }
}
