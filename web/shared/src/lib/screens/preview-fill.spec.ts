import { fillPreviewPart, PreviewDeps, RADIO_OFF, RADIO_ON } from './preview-fill';
import { screensEngine } from './screens-fixture';

function part(html: string, stored: Record<string, unknown>, mandatory: string[] = []) {
  const eng = screensEngine();
  const root = document.createElement('div');
  root.innerHTML = `<form id="Pg">${html}</form>`;
  const deps: PreviewDeps = {
    fields: eng.fields,
    rules: eng.rules,
    read: (id) => stored[id] ?? '',
    isMandatory: (id) => mandatory.includes(id),
    formPrefix: 'itr1',
    translate: (k) => `T(${k})`,
  };
  expect(fillPreviewPart(root, 'Pg', deps)).toBe(true);
  return root;
}

describe('preview part', () => {
  it.each([
    ['B', [RADIO_OFF, RADIO_ON]],
    ['', [RADIO_OFF, RADIO_OFF]],
  ])('radio group with stored %j shows %j', (stored, pics) => {
    const root = part('<input type="radio" name="Pg.Rows.0.Kind" value="A"><input type="radio" name="Pg.Rows.0.Kind" value="B">', { 'Pg.Rows.0.Kind': stored });
    const imgs = [...root.querySelectorAll('img')];
    expect(imgs.map((i) => i.getAttribute('src'))).toEqual(pics);
    expect(imgs.every((i) => i.width === 20 && i.height === 14)).toBe(true);
    expect(root.querySelector('input[type=radio]')).toBeNull();
  });

  it.each([
    ['optional text with nothing stored is empty', '<output name="Pg.Note"></output>', {}, ''],
    ['amount with nothing stored shows the rupee sign and 0', '<output name="Pg.Amount"></output>', {}, '₹ 0'],
    ['amount in Indian grouping', '<output name="Pg.Amount"></output>', { 'Pg.Amount': 1234567 }, '₹ 12,34,567'],
    ['amount without the sign (not-rs)', '<output class="not-rs" name="Pg.Amount"></output>', { 'Pg.Amount': 5 }, '5'],
    ['code as its translated label', '<output name="Pg.Rows.0.Kind"></output>', { 'Pg.Rows.0.Kind': 'B' }, 'T(itr1.form.enums.pg_rows_kind.B)'],
    ['masked text', '<output class="masked-output" name="Pg.Note"></output>', { 'Pg.Note': '123456789012' }, 'xxxx xxxx 9012'],
    ['masked text of 14 characters', '<output class="masked-output" name="Pg.Note"></output>', { 'Pg.Note': '12345678901234' }, 'xxxx xxxx xx1234'],
    ['masked text of 4 characters', '<output class="masked-output" name="Pg.Note"></output>', { 'Pg.Note': '1234' }, '1234'],
    ['date as DD-Mon-YYYY', '<output class="date-ap" name="Pg.Note"></output>', { 'Pg.Note': '2026-03-05' }, '05-Mar-2026'],
  ])('%s', (_, html, stored, shown) => {
    expect(part(html, stored).querySelector('output')!.textContent).toBe(shown);
  });

  it('a mandatory amount input still empty reads 0; the code of a choice is kept', () => {
    const root = part('<input name="Pg.Amount"><output name="Pg.Rows.0.Kind"></output>', { 'Pg.Rows.0.Kind': 'A' }, ['Pg.Amount']);
    expect((root.querySelector('input') as HTMLInputElement).value).toBe('0');
    expect(root.querySelector('output')!.getAttribute('data-value')).toBe('A');
  });

  it('a missing part fills nothing', () => {
    const eng = screensEngine();
    const deps = { fields: eng.fields, rules: eng.rules, read: () => '', isMandatory: () => false, formPrefix: 'itr1', translate: (k: string) => k };
    expect(fillPreviewPart(document.createElement('div'), 'Pg', deps)).toBe(false);
  });
});
