// A refusal or a notice of the import pages: a translation key and the values
// it names (the member at fault and where it stands in the file).

export type ImportMessage = { key: string; params?: Record<string, string> };

/** A path in the file as a person reads it: keys as written, rows counted from 1. */
const segmentText = (s: string | number) => (typeof s === 'number' ? `#${s + 1}` : s);

export function pathText(path: Array<string | number>): string {
  return path.map(segmentText).join(' › ');
}

/** The last segment of a path and the path leading to it ("the file's top" when it stands there). */
export function memberAndPlace(path: Array<string | number>): { member: string; place: string } {
  if (path.length === 0) return { member: '', place: '' };
  return { member: segmentText(path[path.length - 1]), place: path.length > 1 ? pathText(path.slice(0, -1)) : '—' };
}

/** At most this many left-out members are named; the rest are counted. */
const NAMED_LEFT_OUT = 8;

export function leftOutText(paths: string[]): string {
  const named = paths.slice(0, NAMED_LEFT_OUT).join('; ');
  return paths.length > NAMED_LEFT_OUT ? `${named} (+${paths.length - NAMED_LEFT_OUT})` : named;
}
