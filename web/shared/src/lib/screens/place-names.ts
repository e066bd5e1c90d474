// A saved state or country reads as its name wherever a page shows it back
// (a card, a list's cell, a read-only field): the code lists' labels lead
// with the code ("09- Delhi", "2-UNITED STATES OF AMERICA") as the return
// file has them, which a filer has no use for.
import { COUNTRIES, STATE_NAMES } from '../form-kit/shared-code-lists';

/** Which place list a code list is, named as its shared texts are (`common.enums.<kind>.<code>`). */
export type PlaceKind = 'state_code' | 'country_code';

type CodeMap = ReadonlyMap<string | number, string>;

const NAMES: Readonly<Record<PlaceKind, ReadonlyMap<string, string>>> = {
  state_code: new Map(STATE_NAMES),
  country_code: new Map(COUNTRIES),
};

// A form's list may leave out a code (India, "others") or add one ("not resident anywhere"); a list this
// short is no place list (the three countries of a retirement account are named in full already).
const LEAST_STATES = 30;
const LEAST_COUNTRIES = 100;
const SHARE_KNOWN = 0.9;

const kinds = new WeakMap<CodeMap, PlaceKind | null>();

function kindOf(codes: CodeMap): PlaceKind | null {
  const keys = [...codes.keys()].map(String);
  const known = (kind: PlaceKind) => keys.filter((k) => NAMES[kind].has(k)).length / keys.length;
  if (keys.length >= LEAST_STATES && known('state_code') === 1) return 'state_code';
  if (keys.length >= LEAST_COUNTRIES && known('country_code') >= SHARE_KNOWN) return 'country_code';
  return null;
}

/** The place list a field's code list is, if it is one (worked out once per list). */
export function placeKind(codes: CodeMap): PlaceKind | undefined {
  let kind = kinds.get(codes);
  if (kind === undefined) kinds.set(codes, (kind = kindOf(codes)));
  return kind ?? undefined;
}

/**
 * The name of a place code: its shared text in the language shown, else the shared list's name, else
 * the field's own label without the code it leads with.
 */
export function placeName(kind: PlaceKind, codes: CodeMap, code: string, translate?: (key: string) => string): string {
  const key = `common.enums.${kind}.${code}`;
  const t = translate?.(key);
  if (t && t !== key) return t;
  const listed = NAMES[kind].get(code);
  if (listed !== undefined) return listed;
  const label = codes.get(code) ?? codes.get(Number(code));
  if (label === undefined) return code;
  return String(label).replace(new RegExp(`^${code}\\s*-\\s*`), '');
}
