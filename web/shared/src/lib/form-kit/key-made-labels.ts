// Finds labels a generator made from a field's key ("Surcharge 25of SI",
// "Long Term 12 5 Per", "Total Income From Other Sources" for TotIncFromOS):
// each word of the label is a word of the key, spelled out or not, capitalised
// as the key has it. A person's wording drops, adds or reorders words, or
// writes them in lower case mid-sentence, and is not judged.

/** The words of a key or a label: runs of capitals, capitalised words, lower-case words, numbers. */
export function words(text: string): string[] {
  const plain = text
    .replace(/u\/s/g, ' Us ')
    .replace(/%/g, ' Per ')
    .replace(/&/g, ' And ')
    .replace(/[^A-Za-z0-9]+/g, ' ');
  return plain.match(/[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+/g) ?? [];
}

/** A label word that spells a key word out: its letters in order, from the same first letter ("Dtls" in "Details"). */
function spells(word: string, keyWord: string): boolean {
  const w = word.toLowerCase();
  const k = keyWord.toLowerCase();
  if (w[0] !== k[0]) return false;
  let i = 0;
  for (const ch of w) if (ch === k[i]) i++;
  return i === k.length;
}

// Joining words a generator writes in lower case between capitalised ones.
const SMALL = new Set(['of', 'and', 'or', 'in', 'on', 'to', 'for', 'by', 'the', 'with', 'from', 'at', 'under', 'than']);

/** Whether a label word stands for a key word as a generator writes it. */
function standsFor(word: string, keyWord: string): boolean {
  if (!spells(word, keyWord)) return false;
  if (/^\d/.test(word)) return word === keyWord;
  return /^[A-Z]/.test(word) === /^[A-Z]/.test(keyWord) || SMALL.has(word);
}

/** Whether label words `lw[i..]` are the key words `kw[j..]`, an acronym key word taking as many words as it has letters. */
function matches(lw: string[], kw: string[], i = 0, j = 0): boolean {
  if (j === kw.length) return i === lw.length;
  if (i === lw.length) return false;
  const k = kw[j];
  if (standsFor(lw[i], k) && matches(lw, kw, i + 1, j + 1)) return true;
  // "OS" written "Other Sources", "HP" "House Property".
  if (/^[A-Z]{2,4}$/.test(k) && i + k.length <= lw.length) {
    const run = lw.slice(i, i + k.length);
    if (run.every((w, n) => /^[A-Za-z]/.test(w) && w[0].toUpperCase() === k[n]) && matches(lw, kw, i + k.length, j + 1)) return true;
  }
  return false;
}

/**
 * The ways to read a key's words: a run of capitals before a lower-case word may end one letter later
 * ("TDSon" is TDS and on as well as TD and Son).
 */
function readings(kw: string[]): string[][] {
  let out: string[][] = [kw];
  kw.forEach((k, i) => {
    const next = kw[i + 1];
    if (!/^[A-Z]+$/.test(k) || !next || !/^[A-Z][a-z]{2,}$/.test(next)) return;
    out = out.flatMap((r) => [r, r.map((w, n) => (n === i ? w + next[0] : n === i + 1 ? next.slice(1) : w))]);
  });
  return out;
}

/** A label made from its key. Keys of one word and labels of one word are not judged. */
export function isKeyMade(key: string, label: string): boolean {
  const kw = words(key);
  const lw = words(label);
  if (kw.length < 2 || lw.length < 2) return false;
  return readings(kw).some((r) => matches(lw, r));
}

/** Wordings of the statutory forms that are also their key's words. */
export const STATUTORY_WORDINGS: ReadonlySet<string> = new Set([
  'First Name', 'Middle Name', 'PIN Code', 'ZIP Code', 'Filing Status', 'Personal Information', 'Form Name', 'Name of Employer',
  'Nature of Employment', 'Tenant Details', 'Family Pension', 'Assessment Year', 'Income Benefit', 'Tax Benefit', 'Total Income Benefit',
  'Total Tax Benefit', 'Health Insurance Amount', 'Sub-Category', 'Article of DTAA', 'Head of Income', 'Account Number', 'Nature of Amount',
  'Nature of Income', 'Nature of Asset', 'Name of Settlor', 'Address of Settlor', 'Name of Beneficiaries', 'Address of Beneficiaries',
  'Tax Payment', 'BSR Code', 'Tax Return Preparer', 'Identification No. of TRP', 'Name of TRP', 'Date of Ceasing', 'Tax Paid', 'LEI Number', 'IFSC Code', 'SWIFT Code', 'ISIN Code',
  'Gross Total Income', 'Total Income', 'Total Capital Gains', 'Name of Donee', 'Donation Date', 'Nature of Disability', 'Type of Disability',
  'UDID Number', 'Deduction Amount', 'Name of Entity', 'Address of Entity', 'Nature of Entity', 'Name of Institution', 'Address of Institution',
  'Name of Trust', 'Address of Trust', 'Name of Person', 'Address of Person', 'Closing Balance', 'Contract Date', 'Date of Acquisition',
  'Total Investment', 'PAN of Tenant', 'STD code', 'Road/Street/Post Office', 'Area/Locality', 'Town/City/District', 'TDS on Salary', 'Address of Property', 'Name of Buyer', 'Gross Amount', 'Full Consideration', 'Property Valuation', 'Total Deduction',
]);

// A form's, part's or schedule's own node is named as its tile is ("Schedule 80C", "Part B - TI", "Form ITR-2").
const ownName = (id: string, label: string) => !id.includes('.') && /^(Schedule|Part|Form) /.test(label);

/** The (key, label) pairs among these whose label is made from the key, as "id: label", unless the wording is listed. */
export function keyMadeLabels(pairs: Iterable<readonly [id: string, label: string]>, written: ReadonlySet<string> = STATUTORY_WORDINGS): string[] {
  return [...pairs]
    .filter(([id, label]) => label && !written.has(label.trim()) && !ownName(id, label))
    .filter(([id, label]) => isKeyMade(id.slice(id.lastIndexOf('.') + 1), label))
    .map(([id, label]) => `${id}: ${label}`);
}

/**
 * The labelled members of a preview template: a cell's text followed by the member it prints
 * (`<p>Label<br><b>{{fn .A.B.Key}}</b>`, or the label's cell before the value's), and a table's header texts over the members its row prints, column by column.
 */
export function templatePairs(html: string): Array<[path: string, label: string]> {
  const out: Array<[string, string]> = [];
  const member = /\{\{[^}]*?\.((?:[A-Za-z_][\w-]*\.)*[A-Za-z_][\w-]*)\s*\}\}/;
  // The label over its value in one cell, or in the cell before the value's.
  for (const m of html.matchAll(/<p>([^<{]+)(?:<br>|<\/p><\/td><td[^>]*>)<b>(\{\{[^}]*\}\})/g)) {
    const path = member.exec(m[2]);
    if (path) out.push([path[1], m[1].trim()]);
  }
  // A header row followed by a row of cells, each printing one member.
  for (const m of html.matchAll(/<tr>((?:<th[^>]*>[^<]*<\/th>)+)<\/tr>(?:\{\{[^}]*\}\})*<tr>((?:<td[^>]*>.*?<\/td>)+?)<\/tr>/g)) {
    const heads = [...m[1].matchAll(/<th[^>]*>([^<]*)<\/th>/g)].map((h) => h[1].trim());
    const cells = [...m[2].matchAll(/<td[^>]*>(.*?)<\/td>/g)].map((c) => member.exec(c[1])?.[1]);
    if (heads.length !== cells.length) continue;
    heads.forEach((h, i) => cells[i] && h && out.push([cells[i]!, h]));
  }
  return out;
}
