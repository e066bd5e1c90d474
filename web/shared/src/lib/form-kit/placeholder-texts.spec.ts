// No page of any form shows a stand-in where the form prints a text: a
// schedule's name followed by "notice", or a bare "Note", as a caption or a note.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

const FORMS = ['ITR1', 'ITR2', 'ITR3', 'ITR4'];
const fileOf = (form: string) => `forms/${form.toLowerCase()}/assets/orvane-live-26/i18n/${form}/en.json`;

/** A stand-in: "Note" alone (with its colon or dash), or a few words naming a schedule and then "notice". */
const isPlaceholder = (text: string): boolean => {
  const t = text.trim();
  return /^note\s*[:\-–—]?$/i.test(t) || (/^[\p{L}\d\-/() ]+ notice$/iu.test(t) && !/\b(of|to|u\/s)\b/i.test(t));
};

describe('texts of every form', () => {
  it.each([
    ['Salary notice', true], ['House property notice', true], ['Other sources notice', true], ['Note', true], ['Note:', true],
    ['Date of Notice', false], ['Filed in response to notice u/s', false], ['Note: 80CCH is not allowed', false],
  ])('"%s" is a stand-in: %s', (text, placeholder) => {
    expect(isPlaceholder(text)).toBe(placeholder);
  });

  it.each(FORMS)('%s: no caption or note is a stand-in', (form) => {
    const texts = JSON.parse(readFileSync(fileOf(form), 'utf8'))[form.toLowerCase()].form as Record<string, Record<string, unknown>>;
    const found = ['labels', 'notes', 'pdf_labels'].flatMap((g) =>
      Object.entries(texts[g] ?? {}).filter(([, v]) => typeof v === 'string' && isPlaceholder(v)).map(([k, v]) => `${g}.${k}: ${v}`),
    );
    expect(found).toEqual([]);
  });
});
