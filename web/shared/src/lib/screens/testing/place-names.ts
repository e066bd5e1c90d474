// A saved state or country read back on a form's pages (a card, a row list,
// a grid's shown cell, a read-only field): each case's place shows the name,
// while the page keeps the code in data-code.
import { expect, it } from 'vitest';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

export interface PlaceShown {
  /** What kind of place reads it (a card, a row list ...), for the test's name. */
  kind: string;
  page: string;
  rowId?: string;
  /** The concrete id of the coded field. */
  field: string;
  code: string;
  shows: string;
}

export function placeNameSpecs(form: TreeScreenMount & { doc: object }, cases: readonly PlaceShown[]): void {
  it.for(cases)('$kind on $page: $field reads $shows', ({ page, rowId, field, code, shows }) => {
    const { open } = mountTreeScreen(form, form.doc);
    const el = open(page, rowId ?? null).el;
    const at = el.querySelector(`[data-code][data-field="${field}"], [data-code][data-id="${field}"], [data-code][id="${field}"]`);
    expect(at?.getAttribute('data-code')).toBe(code);
    expect(at?.textContent?.trim()).toBe(shows);
  });
}
