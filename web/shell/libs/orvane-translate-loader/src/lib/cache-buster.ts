// The window property that may map translation files to chunk names.
export const CB_KEY = 'cb_str';

export interface Resource {
  prefix: string;
  suffix?: string;
  optional?: boolean;
}

function readMap(): Record<string, string> {
  const raw = (globalThis as any)[CB_KEY];
  if (!raw) return {};
  try {
    const map = JSON.parse(atob(String(raw)));
    return map && typeof map === 'object' && !Array.isArray(map) ? map : {};
  } catch (e) {
    console.error('translation cache map unreadable', e);
    return {};
  }
}

// "assets." followed by the file's path after "/assets/", "/" replaced by ".".
export function cacheKey(path: string): string {
  const at = path.indexOf('assets/');
  const rest = at >= 0 ? path.slice(at + 'assets/'.length) : path;
  return 'assets.' + rest.split('/').join('.');
}

// The address of one translation file, after the cache-buster map.
export function resolveFile(prefix: string, lang: string, suffix: string): string {
  const chunk = readMap()[cacheKey(prefix + lang + suffix)];
  if (!chunk) return prefix + lang + suffix;
  return prefix.replace('/i18n/', '/i18n/chunked/') + lang + '.' + chunk + '.json';
}
