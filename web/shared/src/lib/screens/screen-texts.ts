// Translation of the screens' keys. The texts live in the year's root
// translation files; a key without a text shows as itself.

export type Params = Record<string, unknown> | undefined;

/** The translation when there is one, else the key. */
export function screenText(key: string, translated: unknown): string {
  return typeof translated === 'string' && translated !== '' ? translated : key;
}
