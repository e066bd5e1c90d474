// Reads the compact section tables of a form definition.
//
// A section table is a block of lines, one per field, indented by two blanks
// per tree level (the section's own node at level 0). Columns, split on "|":
//
//   name | json | type | range | pattern | enum | formula type | url | label
//
// - json: "" = the nearest ancestor's JSON path + "." + name (just the name
//   at the top); "NA", "NA_Dummy", "NA_Extra", "NA_Array" as they are; "$..."
//   as it is; "=path" an absolute path; "+rest" the ancestor's path + "." +
//   rest. NA-like nodes pass their ancestor's path on to their children;
//   "NA_Array" nodes pass the path given after it ("NA_Array>path").
//   "GROUP": a heading that gathers its children on a screen; it writes
//   nothing (json "") and adds no segment to its children's ids. Its own id
//   is the section's id + "." + name, or the name itself when it holds a dot.
//   "TEXT": a text element ("NA_Dummy") with an id made the same way.
//   With `schemaKeys` (forms whose ids are the return's own paths) json ""
//   is the element's own key and "=key" the key as the return spells it.
// - type: o object, a array, s string, i integer, n number; a trailing "!"
//   marks the field mandatory in every return ("i!").
// - range: "min..max" ("0.." = up to AMOUNT_MAX, "..max" = from 0); empty = 0..0.
// - pattern / enum: "@NAME" for one of the form's shared ones (the lists
//   passed in), or the literal pattern; an enum may also be "A=Label;B=Label".
// - label: the field's display name (FieldName); the rest of the line.
export type CodeList = ReadonlyArray<readonly [string, string]>;

/** The patterns and code lists a form's tables name as "@NAME". */
export interface TableLists {
  patterns: Record<string, string>;
  codeLists: Record<string, CodeList>;
}

export const AMOUNT_MAX = 99999999999999;

export type DataTypeName = 'string' | 'integer' | 'number' | 'object' | 'array';

export interface FieldMessagesSpec {
  /** Own basic texts by slot (0 mandatory .. 4 not a code). */
  b?: Partial<Record<0 | 1 | 2 | 3 | 4, string>>;
  /** The field's own rule messages, numbered from 0. */
  v?: string[];
  /** Warnings, numbered from 0. */
  w?: string[];
}

export interface ParsedField {
  id: string;
  depth: number;
  jsonKey: string;
  relativeURL: string;
  FieldName: string;
  Min: number;
  Max: number;
  Pattern: string;
  DataType: DataTypeName;
  Enum: Map<string | number, string>;
  FormulaType: number;
  Mandatory: boolean;
  children: ParsedField[];
}

const TYPES: Record<string, DataTypeName> = {
  o: 'object',
  a: 'array',
  s: 'string',
  i: 'integer',
  n: 'number',
};

function parseRange(text: string, where: string): [number, number] {
  if (text === '') return [0, 0];
  if (text === 'amt') return [0, AMOUNT_MAX];
  if (text === 'samt') return [-AMOUNT_MAX, AMOUNT_MAX];
  const m = /^(-?\d*)\.\.(-?\d*)$/.exec(text);
  if (!m) throw new Error(`bad range "${text}" at ${where}`);
  const min = m[1] === '' ? 0 : Number(m[1]);
  const max = m[2] === '' ? (m[1] === '' ? 0 : AMOUNT_MAX) : Number(m[2]);
  return [min, max];
}

function parsePattern(text: string, lists: TableLists, where: string): string {
  if (!text.startsWith('@')) return text;
  const p = lists.patterns[text.slice(1)];
  if (p === undefined) throw new Error(`unknown pattern ${text} at ${where}`);
  return p;
}

function parseEnum(text: string, type: DataTypeName, lists: TableLists, where: string): Map<string | number, string> {
  let list: CodeList;
  if (text === '') list = [];
  else if (text.startsWith('@')) {
    const l = lists.codeLists[text.slice(1)];
    if (!l) throw new Error(`unknown code list ${text} at ${where}`);
    list = l;
  } else {
    list = text.split(';').map((pair) => {
      const i = pair.indexOf('=');
      if (i < 0) throw new Error(`bad code "${pair}" at ${where}`);
      return [pair.slice(0, i).trim(), pair.slice(i + 1).trim()] as const;
    });
  }
  const out = new Map<string | number, string>();
  // Number fields hold number codes (a rate of 12.5 among them).
  const numeric = type === 'integer' || type === 'number';
  for (const [code, label] of list) out.set(numeric ? Number(code) : code, label);
  return out;
}

/** An element name that begins with a digit 1-9 gets "P" in ids. */
export function idSegment(name: string): string {
  return /^[1-9]/.test(name) ? `P${name}` : name;
}

/**
 * Parses one section table into its node (the level-0 line) with children.
 * `sectionJsonBase` is the JSON path the section's children inherit when the
 * section node itself has none.
 */
export function parseSection(
  table: string,
  sectionName: string,
  lists: TableLists,
  options: { schemaKeys?: boolean } = {},
): ParsedField {
  const lines = table.split('\n').filter((l) => l.trim() !== '' && !l.trim().startsWith('#'));
  const stack: Array<{ field: ParsedField; jsonBase: string; idBase: string }> = [];
  let root: ParsedField | undefined;
  for (const line of lines) {
    const indent = line.length - line.trimStart().length;
    if (indent % 2 !== 0) throw new Error(`odd indent in ${sectionName}: "${line}"`);
    const depth = indent / 2;
    const cols = line.trim().split('|');
    if (cols.length < 9) throw new Error(`too few columns in ${sectionName}: "${line}"`);
    const [name, json, type, range, pattern, enm, ft, url] = cols.slice(0, 8).map((c) => c.trim());
    const label = cols.slice(8).join('|').trim();
    while (stack.length > depth) stack.pop();
    if (stack.length !== depth) throw new Error(`indent jumps in ${sectionName} at "${name}"`);
    const parent = stack[stack.length - 1];
    const where = `${sectionName}:${name}`;
    const dataType = TYPES[type.replace(/!$/, '')];
    if (!dataType) throw new Error(`bad type "${type}" at ${where}`);
    const heading = json === 'GROUP' || json === 'TEXT';
    const sectionId = stack.length ? stack[0].field.id : '';
    const under = parent ? parent.idBase : '';
    const id = heading
      ? name.includes('.') || !sectionId ? name : `${sectionId}.${name}`
      : under === '' ? idSegment(name) : `${under}.${idSegment(name)}`;
    const base = parent ? parent.jsonBase : '';
    const join = (a: string, b: string) => (a === '' ? b : `${a}.${b}`);
    let jsonKey: string;
    let jsonBase: string;
    if (json === 'GROUP') {
      jsonKey = '';
      jsonBase = base;
    } else if (json === 'TEXT') {
      jsonKey = 'NA_Dummy';
      jsonBase = base;
    } else if (options.schemaKeys && json === '') {
      jsonKey = name;
      jsonBase = base;
    } else if (json === '') {
      jsonKey = join(base, name);
      jsonBase = jsonKey;
    } else if (json === 'NA' || json === 'NA_Dummy' || json === 'NA_Extra') {
      jsonKey = json;
      jsonBase = base;
    } else if (json.startsWith('NA_Array')) {
      jsonKey = 'NA_Array';
      jsonBase = json.includes('>') ? json.slice(json.indexOf('>') + 1) : base;
    } else if (json.startsWith('$')) {
      jsonKey = json;
      jsonBase = base;
    } else if (json.startsWith('=')) {
      jsonKey = json.slice(1);
      jsonBase = jsonKey;
    } else if (json.startsWith('+')) {
      jsonKey = join(base, json.slice(1));
      jsonBase = jsonKey;
    } else {
      throw new Error(`bad json column "${json}" at ${where}`);
    }
    const [min, max] = parseRange(range, where);
    const field: ParsedField = {
      id,
      depth,
      jsonKey,
      relativeURL: url,
      FieldName: label,
      Min: min,
      Max: max,
      Pattern: parsePattern(pattern, lists, where),
      DataType: dataType,
      Enum: parseEnum(enm, dataType, lists, where),
      FormulaType: ft === '' ? 0 : Number(ft),
      Mandatory: type.endsWith('!'),
      children: [],
    };
    if (parent) parent.field.children.push(field);
    else if (root) throw new Error(`second root line in ${sectionName}`);
    else root = field;
    stack.push({ field, jsonBase, idBase: json === 'GROUP' ? under : id });
  }
  if (!root) throw new Error(`empty section table ${sectionName}`);
  return root;
}

/** All fields of a parsed section in tree (pre-)order. */
export function flatten(node: ParsedField, out: ParsedField[] = []): ParsedField[] {
  out.push(node);
  for (const c of node.children) flatten(c, out);
  return out;
}
