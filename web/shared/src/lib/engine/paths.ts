// Field ids are dotted paths; a segment made only of digits is a row index.
// The field key (table key) is the id with its index segments removed.

const INDEX_SEGMENT = /^\d+$/;
const INDEX_IN_ID = /\.\d+(?=\.|$)/g;

/** Path segments that would reach an object's prototype: never walked. */
const FORBIDDEN_SEGMENTS = new Set(['__proto__', 'constructor', 'prototype']);

export class UnsafePathError extends Error {
  constructor(readonly path: string) {
    super(`refused path segment in "${path}"`);
  }
}

/**
 * What is known of an id: its field key and, once walked, its segments. One
 * lookup serves both, for the reads of every formula go through each.
 */
export interface IdFacts {
  readonly key: string;
  /** Set by the first `splitPath` of the id. */
  segs?: readonly string[];
}

const factsCache = new Map<string, IdFacts>();

/** The facts of an id, kept across calls (read-only to callers). */
export function idFacts(id: string): IdFacts {
  let facts = factsCache.get(id);
  if (facts === undefined) {
    // Only whole numeric segments are indices, so a name such as "0ab" survives.
    facts = { key: id.replace(INDEX_IN_ID, '') };
    if (factsCache.size > 200_000) factsCache.clear();
    factsCache.set(id, facts);
  }
  return facts;
}

/** Field key of a concrete id: "A.B.0.C.12.D" gives "A.B.C.D". */
export function getMapKey(id: string): string {
  return idFacts(id).key;
}

export function isIndexSegment(segment: string): boolean {
  return INDEX_SEGMENT.test(segment);
}

export function isForbiddenSegment(segment: string): boolean {
  return FORBIDDEN_SEGMENTS.has(segment);
}

const NO_SEGMENTS: readonly string[] = [];

/** Splits a path into segments; "" gives no segment. Throws on a prototype segment. */
export function splitPath(path: string): readonly string[] {
  if (path === '') return NO_SEGMENTS;
  return segmentsOf(idFacts(path), path);
}

function segmentsOf(facts: IdFacts, path: string): readonly string[] {
  if (facts.segs === undefined) {
    const split = path === '' ? [] : path.split('.');
    for (const p of split) if (FORBIDDEN_SEGMENTS.has(p)) throw new UnsafePathError(path);
    // Shared by every caller (typed read-only, not frozen: a frozen array reads slowly on every walk).
    facts.segs = split;
  }
  return facts.segs;
}

export function joinPath(...parts: Array<string | number>): string {
  return parts.filter((p) => p !== '').join('.');
}

/**
 * Turns an element name of the return JSON into an id segment: a name that
 * begins with 1-9 gets "P" in front, the first letter is made upper case and
 * the first "-" becomes "_" ("PartB-TI" gives "PartB_TI", "80C" gives "P80C").
 */
export function Titlex(name: string): string {
  if (name === '') return '';
  let s = /^[1-9]/.test(name) ? 'P' + name : name;
  s = s.charAt(0).toUpperCase() + s.slice(1);
  return s.replace('-', '_');
}

/**
 * The row index right after `prefix` in `id` ("T.2.X" and "T.2" give "2" for
 * "T"), or undefined when `id` does not continue `prefix` with an index
 * segment. Plain string steps: it runs for every row of a long table.
 */
export function indexAfter(prefix: string, id: string): string | undefined {
  const from = prefix.length + 1;
  if (id.length <= from || id.charCodeAt(prefix.length) !== 46 || !id.startsWith(prefix)) return undefined;
  let end = from;
  while (end < id.length) {
    const c = id.charCodeAt(end);
    if (c < 48 || c > 57) break;
    end++;
  }
  if (end === from || (end < id.length && id.charCodeAt(end) !== 46)) return undefined;
  return id.slice(from, end);
}

/** The last "<table>.<i>.<rest>" split of an id, i.e. the innermost row. */
export function splitRow(id: string): { table: string; index: number; rest: string } | undefined {
  const parts = id.split('.');
  for (let i = parts.length - 1; i > 0; i--) {
    if (isIndexSegment(parts[i])) {
      return { table: parts.slice(0, i).join('.'), index: Number(parts[i]), rest: parts.slice(i + 1).join('.') };
    }
  }
  return undefined;
}

/** Row indices carried by an id, outermost first. */
export function rowIndices(id: string): number[] {
  return id.split('.').filter(isIndexSegment).map(Number);
}

/**
 * Replaces the index-free prefix `parentKey` of `key` by the concrete
 * `parentId` ("A.B.C", "A.B", "A.3.B" give "A.3.B.C"). A key that does not lie
 * under the parent key comes back unchanged.
 */
export function concreteId(key: string, parentKey: string, parentId: string): string {
  if (parentKey === '') return parentId === '' ? key : joinPath(parentId, key);
  if (key === parentKey) return parentId;
  if (key.startsWith(parentKey + '.')) return joinPath(parentId, key.slice(parentKey.length + 1));
  return key;
}

/** Whether `key` lies at or under `parentKey`. */
export function liesUnder(key: string, parentKey: string): boolean {
  return parentKey === '' || key === parentKey || key.startsWith(parentKey + '.');
}

/**
 * Inserts the row indices of a concrete id into an index-free path of the
 * same shape: the i-th list crossed by `id` gives its index to the path
 * position the table marks as a list. Used to carry record rows over to
 * schema paths in the section-path model.
 */
export function withIndices(prefix: string, index: number, rest: string): string {
  return joinPath(prefix, index, rest);
}

/** The route of a bank account's page: "<page>/<last three parts of the list id, lower case, joined by ->/<entry id>". */
export function accountPageRoute(pageRoute: string, listId: string, entryId: string): string {
  const seg = listId.split('.').slice(-3).join('-').toLowerCase();
  return `${pageRoute.replace(/\/+$/, '')}/${seg}/${entryId}`;
}
