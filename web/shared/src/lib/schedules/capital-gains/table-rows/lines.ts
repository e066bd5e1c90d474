// Line helpers for the section tables of Schedule CG: a row is
// "name | json | type | range | pattern | enum | formula type | url | label",
// indented two blanks per level.

/** A field's type, range, pattern and code list, as "s | 0..10 | @DATE | ". */
export type Kind = string;

export const AMOUNT: Kind = 'i | amt |  | ';
export const SIGNED: Kind = 'i | samt |  | ';

const pad = (depth: number) => '  '.repeat(depth);

/** The rows at the given depth, one line each. */
export const lines = (depth: number, rows: readonly string[]) => rows.map((r) => pad(depth) + r).join('\n');

/** A field line of the given kind. */
export const field = (name: string, kind: Kind, label: string) => `${name} |  | ${kind} |  |  | ${label}`;
