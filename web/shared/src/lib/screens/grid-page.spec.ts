import { GridPage, GridSource, readRow, restoreRow } from './grid-page';
import { DomPage } from './dom-page';
import { KeptRows } from './kept-rows';

// Rows 2 and 3 of six are drawn; each row has a name, a check box, a pair of
// radio buttons, a note shown only where it is available, and a code the
// page always shows.
const rowHtml = (i: number, r: Record<string, string>) => `
  <input type="checkbox" class="selector" id="T.${i}_cb">
  <input name="T.${i}.Name" value="${r['Name']}"><div id="T.${i}.Name_err"></div>
  <input type="checkbox" name="T.${i}.Flag" ${r['Flag'] === 'true' ? 'checked' : ''} value="${r['Flag']}">
  <input type="radio" name="T.${i}.Pick" value="X" ${r['Pick'] === 'X' ? 'checked' : ''}>
  <input type="radio" name="T.${i}.Pick" value="Y" ${r['Pick'] === 'Y' ? 'checked' : ''}>
  <input name="T.${i}.Note" class="amount" value="${r['Note'] ?? ''}">
  <output name="T.${i}.Code">${r['Code']}</output>`;

function setUp() {
  const rows: Record<string, string>[] = [0, 1, 2, 3, 4, 5].map((i) => ({
    Name: `n${i}`,
    Flag: i % 2 ? 'true' : 'false',
    Pick: i % 2 ? 'Y' : 'X',
    ...(i === 1 ? {} : { Note: `note${i}` }),
    Code: `c${i}`,
  }));
  const root = document.createElement('form');
  root.innerHTML = `<input name="Top" value="t">` + [2, 3].map((i) => `<div>${rowHtml(i, rows[i])}</div>`).join('');
  document.body.appendChild(root);
  const kept = new KeptRows();
  const reveal = vi.fn();
  // The note is available except on row 1; the code never (the page shows it anyway).
  const isAvailable = (name: string) => !name.endsWith('.Code') && name !== 'T.1.Note';
  const source: GridSource = { grids: () => [{ key: 'T', prefix: 'T', rows, drawn: { start: 2, end: 4 } }], kept, isAvailable, reveal };
  const page = new GridPage(root, (k) => `msg:${k}`, source);
  const byName = (name: string) => page.controls().filter((c) => c.name === name);
  return { root, rows, kept, reveal, page, byName };
}

describe('page with grid rows not drawn', () => {
  afterEach(() => (document.body.innerHTML = ''));

  it('gives every row: drawn ones from the page, the others as their stored values in the drawn rows\' controls', () => {
    const { page, byName } = setUp();
    const names = page.controls().map((c) => c.name);
    expect(names.filter((n) => n.endsWith('.Name'))).toEqual(['T.2.Name', 'T.3.Name', 'T.0.Name', 'T.1.Name', 'T.4.Name', 'T.5.Name']);
    expect(byName('T.5.Name')).toEqual([expect.objectContaining({ kind: 'input', value: 'n5' })]);
    expect(byName('T.5.Flag')).toEqual([expect.objectContaining({ kind: 'checkbox', checked: true, value: 'true' })]);
    expect(byName('T.4.Flag')).toEqual([expect.objectContaining({ checked: false, value: 'false' })]);
    expect(byName('T.5.Pick').map((c) => [c.value, c.checked])).toEqual([['X', false], ['Y', true]]);
    expect(byName('T.0.Note')).toEqual([expect.objectContaining({ value: 'note0', amount: true })]);
    expect(byName('T.0.Code')).toEqual([expect.objectContaining({ kind: 'output', value: 'c0' })]);
    // Not available on row 1: left out as the page leaves it out; the code is on every row.
    expect(byName('T.1.Note')).toEqual([]);
    expect(byName('T.1.Code')).toHaveLength(1);
  });

  it('a row that kept its controls gives those; a value set on a row not drawn is kept for it', () => {
    const { page, byName, kept, rows, root } = setUp();
    kept.of('T', rows[4]).controls = [{ name: '.Name', kind: 'input', value: 'typed' }];
    expect(byName('T.4.Name')[0].value).toBe('typed');
    expect(byName('T.4.Flag')).toEqual([]);
    page.setData('T.5.Code', '99');
    page.setData('T.5.Pick', 'X');
    expect(byName('T.5.Code')[0].value).toBe('99');
    expect(byName('T.5.Pick').map((c) => c.checked)).toEqual([true, false]);
    expect(rows[5]['Code']).toBe('c5'); // the stored row is left alone
    page.setData('T.2.Name', 'drawn');
    expect((root.querySelector('[name="T.2.Name"]') as HTMLInputElement).value).toBe('drawn');
    expect(kept.get('T', rows[2])).toBeUndefined();
  });

  it.each([
    // verdicts shown (id, error), the hidden error to bring into view
    [[['T.5.Name', 'e1'], ['T.0.Name', 'e2']], { key: 'T', index: 5 }],
    [[['T.5.Name', 'e1'], ['T.2.Name', 'e2']], undefined], // one is on the drawn page
    [[['Top', 'e1'], ['T.5.Name', 'e2']], undefined],
    [[['T.5.Name', '']], undefined],
  ])('errors %j: the row to bring into view is %j', (shown, want) => {
    const { page } = setUp();
    for (const [id, err] of shown as [string, string][]) page.show(id, [err, '', {}]);
    expect(page.firstHiddenError()).toEqual(want);
  });

  it('messages of a row not drawn are kept for it; an empty verdict clears them', () => {
    const { page, kept, rows } = setUp();
    page.show('T.5.Name', ['e1', '', {}]);
    expect(kept.get('T', rows[5])?.verdicts?.get('.Name')).toEqual(['e1', '', {}]);
    page.show('T.5.Name', ['', '', {}]);
    expect(kept.get('T', rows[5])?.verdicts?.size).toBe(0);
  });

  it('focus on a row not drawn draws it first', () => {
    const { page, reveal } = setUp();
    page.focus('T.3_cb');
    expect(reveal).not.toHaveBeenCalled();
    page.focus('T.5_cb');
    expect(reveal).toHaveBeenCalledWith('T', 5);
  });

  it('a row read as it leaves the page is put back as it was when drawn again', () => {
    const { root, rows } = setUp();
    const at = (sel: string) => root.querySelector(sel) as HTMLInputElement;
    at('[name="T.3.Name"]').value = 'typed';
    at('[name="T.3.Flag"]').checked = false;
    at('[name="T.3.Pick"][value="X"]').checked = true;
    at('[id="T.3_cb"]').checked = true;
    root.querySelector('[name="T.3.Code"]')!.textContent = 'c99';
    const kept = readRow(root, 'T.3', 'T.3_cb');
    kept.verdicts = new Map([['.Name', ['e1', '', {}]]]);
    // Drawn again from the stored row.
    root.lastElementChild!.innerHTML = rowHtml(3, rows[3]);
    restoreRow(new DomPage(root, (k) => `msg:${k}`), root, 'T.3', 'T.3_cb', kept);
    expect(at('[name="T.3.Name"]').value).toBe('typed');
    expect(at('[name="T.3.Flag"]').checked).toBe(false);
    expect(at('[name="T.3.Pick"][value="X"]').checked).toBe(true);
    expect(at('[name="T.3.Pick"][value="Y"]').checked).toBe(false);
    expect(at('[id="T.3_cb"]').checked).toBe(true);
    expect(root.querySelector('[name="T.3.Code"]')!.textContent).toBe('c99');
    expect(root.querySelector('[id="T.3.Name_err"]')!.textContent).toBe('msg:e1');
    // Another row's controls are not touched.
    expect(at('[name="T.2.Name"]').value).toBe('n2');
  });
});
