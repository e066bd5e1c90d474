// What a saved PDF prints, as its text (pdftotext, poppler-utils), and the
// check that it prints the figures the screen showed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

/** The PDF's text, its lines laid out as printed (a row's label and figure on one line). */
export const pdfText = (path) => execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A printed table sets a row of labels above the row of their figures: a figure
// counts on its label's line or on one of the lines just below it.
const BELOW = 3;

/**
 * Each figure as the screen showed it ("38,75,000") printed on a line of the PDF
 * that `label` matches, or just below it: `figures` maps a name to [label, shown text].
 */
export function pdfShows(text, figures) {
  const lines = text.split('\n');
  const missing = [];
  for (const [name, [label, shown]] of Object.entries(figures)) {
    const figure = String(shown).replace(/^₹\s*/, '').trim();
    const exact = new RegExp(`(^|[^\\d,.])${escape(figure)}($|[^\\d,])`);
    if (lines.some((l, i) => label.test(l) && lines.slice(i, i + 1 + BELOW).some((m) => exact.test(m)))) continue;
    const near = lines.filter((l) => label.test(l)).slice(0, 4).map((l) => l.trim().replace(/\s+/g, ' '));
    missing.push(`${name} ${figure}: the PDF prints ${JSON.stringify(near)}`);
  }
  assert.deepEqual(missing, [], 'the PDF prints the screen\'s figures');
}
