// The portal's message texts: a map from a rule id or message code to a text,
// "description;#;suggestion" or a description alone. The page ships a small
// table of its own (assets/i18n/en.json, key "validations"); codes without an
// entry fall back to the reply's own description or to NOT_MAPPED.

export type PortalMessages = Record<string, unknown>;

export const NOT_MAPPED = 'errorCd_not_mapped';
export const TEXT_SEPARATOR = ';#;';

/** The entry of a code, only when it is the table's own text (never an inherited member). */
export function messageOf(messages: PortalMessages, code: unknown): string | undefined {
  if (typeof code !== 'string' || !Object.prototype.hasOwnProperty.call(messages, code)) return undefined;
  const v = messages[code];
  return typeof v === 'string' ? v : undefined;
}

export function notMappedText(messages: PortalMessages): string | undefined {
  return messageOf(messages, NOT_MAPPED);
}

/** Description and suggestion of a text; the suggestion is empty when the text has none. */
export function splitText(text: string): { description: string; suggestion: string } {
  const parts = text.split(TEXT_SEPARATOR);
  return { description: parts[0], suggestion: parts[1] ?? '' };
}

/** The "validations" object of the message file, or an empty table when the file holds none. */
export function validationsOf(file: unknown): PortalMessages | undefined {
  if (!file || typeof file !== 'object') return undefined;
  const v = (file as Record<string, unknown>)['validations'];
  return v && typeof v === 'object' && !Array.isArray(v) ? (v as PortalMessages) : undefined;
}
