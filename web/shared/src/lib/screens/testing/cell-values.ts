// A valid value for a cell a person types, read off its field: a code from
// its list, an amount inside its bounds, a date in the year of the return,
// a text its pattern and length take. The row walk types these into every
// row page; pure, so the values themselves are tested on their own.
import type { FieldMetaRecord } from '../../engine/types';

export type CellFacts = Pick<FieldMetaRecord, 'DataType' | 'Pattern' | 'Min' | 'Max' | 'Enum'>;

/** The amount typed where nothing else decides (equal amounts keep a claim within what was deducted). */
export const WALK_AMOUNT = 1000;
/** A date inside the previous year of the return, stored form. */
export const WALK_DATE = '2025-06-15';

/** The IFSC typed (a bank the walk's lookups know). */
export const WALK_IFSC = 'SBIN0001234';

// Texts a person would type, tried in turn before one is made from the pattern:
// a name, ids of the usual shapes (PAN, TAN, IFSC, PIN, Aadhaar, ISIN, GSTIN), a mail address, a number.
const MOBILE = '9876543210';
const AADHAAR = '234567890124';
const SAMPLES = [
  'ACME', 'AAAPL1234C', 'MUMA12345B', WALK_IFSC, '400001', AADHAAR, 'INE002A01018', '27AAAPL1234C1Z5', 'filer@example.in',
  MOBILE, '12345678', '1',
];

/** Whether `text` is whole what `pattern` takes (no pattern takes anything). */
export function matchesPattern(pattern: string, text: string): boolean {
  return pattern === '' || new RegExp(`^(?:${pattern})$`).test(text);
}

/** Within the field's bounds as the basic check measures them (a text's length, a number's value). */
export function withinBounds(f: Pick<CellFacts, 'DataType' | 'Min' | 'Max'>, text: string): boolean {
  const { Min: min, Max: max } = f;
  if (min === 0 && max === 0) return true;
  const m = f.DataType === 'string' ? text.length : Number(text);
  if (min > max && max === 0) return m >= min;
  if (max > min) return m >= min && m <= max;
  if (min === max) return m === max;
  return true;
}

const fits = (f: CellFacts, text: string) => matchesPattern(f.Pattern, text) && withinBounds(f, text);

/**
 * The text typed into a cell of field `f` ("" when none can be found): the
 * first of its codes, an amount clamped to its bounds, a date for a date
 * pattern, else a sample text or one made from its pattern.
 */
export function validCellText(f: CellFacts, amount = WALK_AMOUNT): string {
  if (f.Enum.size > 0) return String([...f.Enum.keys()][0]);
  if (f.Pattern.startsWith('([12]\\d{3}-')) return WALK_DATE;
  if ((f.DataType === 'integer' || f.DataType === 'number') && f.Pattern === '') {
    let v = amount;
    if (f.Max > f.Min && v > f.Max) v = f.Max;
    if (v < f.Min) v = f.Min;
    if (f.Min === f.Max && f.Max !== 0) v = f.Max;
    return String(v);
  }
  // A number of at most ten digits is a mobile number: its ten digits, not a PIN its pattern takes too.
  if (f.DataType !== 'string' && fits(f, MOBILE) && !fits(f, AADHAAR)) return MOBILE;
  const sample = SAMPLES.find((t) => fits(f, t));
  if (sample !== undefined) return sample;
  const made = sampleOf(f.Pattern || '[A-Z]+');
  const padded = f.DataType === 'string' && made.length < f.Min ? made.padEnd(f.Min, made.slice(-1) || 'A') : made;
  return fits(f, padded) ? padded : '';
}

/**
 * One text a regular expression takes, made by taking the first branch of
 * each choice, one repeat of "+" and "*", none of "?", and a letter or digit
 * for each class. Lookarounds add nothing. Patterns of the field tables are
 * small; anything this does not read gives a text the caller's test rejects.
 */
export function sampleOf(pattern: string): string {
  let i = 0;
  const src = pattern.replace(/^\^/, '').replace(/\$$/, '');
  const seq = (): string => {
    let out = '';
    while (i < src.length && src[i] !== ')' && src[i] !== '|') {
      const atomStart = i;
      let text = atom();
      const [lo, hi] = quantifier();
      const n = lo === 0 && hi !== Infinity && hi <= 1 ? 0 : Math.max(lo, 1);
      if (src.slice(atomStart, atomStart + 3).match(/^\(\?[!=]/)) text = '';
      out += text.repeat(n);
    }
    return out;
  };
  const alternation = (): string => {
    const first = seq();
    while (src[i] === '|') {
      i++;
      seq();
    }
    return first;
  };
  const atom = (): string => {
    const c = src[i];
    if (c === '(') {
      i++;
      if (src[i] === '?') i += src[i + 1] === '<' ? 3 : 2;
      const inner = alternation();
      i++; // ')'
      return inner;
    }
    if (c === '[') {
      const end = classEnd(src, i);
      const cls = src.slice(i, end + 1);
      i = end + 1;
      return pickOf(cls);
    }
    if (c === '\\') {
      const e = src[i + 1];
      i += 2;
      return ESCAPES[e] ?? e;
    }
    i++;
    return c === '.' ? 'A' : c;
  };
  const quantifier = (): [number, number] => {
    const c = src[i];
    if (c === '+') return i++, [1, Infinity];
    if (c === '*') return i++, [0, Infinity];
    if (c === '?') return i++, [0, 1];
    const m = /^\{(\d+)(,(\d*))?\}/.exec(src.slice(i));
    if (!m) return [1, 1];
    i += m[0].length;
    const lo = Number(m[1]);
    return [lo, m[2] === undefined ? lo : m[3] === '' ? Infinity : Number(m[3])];
  };
  return alternation();
}

const ESCAPES: Record<string, string> = { d: '1', w: 'A', s: ' ', D: 'A', W: ' ', S: 'A' };
const PREFERRED = 'A1a -./@_';

function classEnd(src: string, from: number): number {
  for (let j = from + 1; j < src.length; j++) {
    if (src[j] === '\\') j++;
    else if (src[j] === ']' && j > from + 1) return j;
  }
  return src.length - 1;
}

function pickOf(cls: string): string {
  const re = new RegExp(`^${cls}$`);
  for (const ch of PREFERRED) if (re.test(ch)) return ch;
  for (let code = 33; code < 127; code++) if (re.test(String.fromCharCode(code))) return String.fromCharCode(code);
  return '';
}
