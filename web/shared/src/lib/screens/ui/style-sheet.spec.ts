import { describe, expect, it } from 'vitest';
import { addStyleSheet } from './style-sheet';

const sheets = (doc: Document) => [...doc.head.querySelectorAll('link[rel="stylesheet"]')].map((l) => l.getAttribute('href'));

describe('addStyleSheet', () => {
  it('adds the sheet once, before the page\'s own sheets', () => {
    const doc = document.implementation.createHTMLDocument('t');
    doc.head.innerHTML = '<meta charset="utf-8"><link rel="stylesheet" href="styles.css">';
    addStyleSheet('grid-styles.css', doc);
    addStyleSheet('grid-styles.css', doc);
    expect(sheets(doc)).toEqual(['grid-styles.css', 'styles.css']);
  });

  it('adds the sheet to a document that has none', () => {
    const doc = document.implementation.createHTMLDocument('t');
    addStyleSheet('grid-styles.css', doc);
    expect(sheets(doc)).toEqual(['grid-styles.css']);
  });
});
