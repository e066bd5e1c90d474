// The page's own words of an ITR-3 item, read from the form's English texts,
// so that the PDF numbers and words a line as the screen does. A screen label
// leads with its marker ("a. ", "3. ", "iv. "); the PDF prints the line's full
// number in its place ("2a", "3", "2g(iv)").
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { printWords } from './itr3-print-words.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const texts = JSON.parse(readFileSync(join(here, '..', '..', 'web', 'forms', 'itr3', 'assets', 'orvane-live-26', 'i18n', 'ITR3', 'en.json'), 'utf8'));
const labels = texts.itr3.form.labels;

/** The screen's label of a member (".PartB_TTI.TaxPaid.BalTaxPayable"); a member without one stops the generator. */
export function screenLabel(path) {
  const key = path.replace(/^\./, '').replace(/\.\d+(?=\.|$)/g, '').replace(/\./g, '_').toLowerCase();
  const text = labels[key];
  if (!text) throw new Error(`no screen label for ${path}`);
  return text.trim();
}

/** The screen's label with its marker replaced by the line's number; no number: the words alone. */
export function numberedLabel(number, path) {
  const words = screenLabel(path).replace(/^(\d+|[a-z]{1,2}|[ivx]+)\.\s+/, '');
  return number ? `${number} ${words}` : words;
}

/** Whether a label is only its member's name split into words ("Tot Inc Business" for TotIncBusiness). */
export const keyMade = (label, path) => label.replace(/\s+/g, '').toLowerCase() === path.split('.').pop().toLowerCase();

const worded = new Set();

/**
 * The label a line prints: the printed form's wording where the table gives one, else a key-made label gives way
 * to the screen's words where the screen has some.
 */
export function printedLabel(label, path) {
  if (printWords[path]) {
    worded.add(path);
    return printWords[path];
  }
  if (!keyMade(label, path)) return label;
  try {
    return screenLabel(path);
  } catch {
    return label;
  }
}

/** Paths of the wording table that no line printed (a misspelt or moved member). */
export const unusedPrintWords = () => Object.keys(printWords).filter((p) => !worded.has(p));
