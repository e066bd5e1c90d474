import { DomPage, readControl, writeControl } from './dom-page';
import { EditScreenModel } from './edit-screen';
import { screensEngine } from './screens-fixture';

function form() {
  const root = document.createElement('form');
  root.innerHTML = `
    <input id="Pg.Amount" name="Pg.Amount" class="amount" value="">
    <div id="Pg.Amount_err"></div>
    <input id="Pg.Pan" name="Pg.Pan" value="">
    <div id="Pg.Pan_err"></div>
    <output id="Pg.Total" name="Pg.Total"></output>
    <output id="Pg.Note" name="Pg.Note" class="masked-output">xxxx 1234</output>`;
  document.body.appendChild(root);
  return root;
}

describe('edit screen over the DOM', () => {
  it('change shows the message under the field, recomputes the page, and empty clears the message', () => {
    const root = form();
    const eng = screensEngine();
    const page = new DomPage(root, (k) => `T(${k})`);
    const model = new EditScreenModel(eng, { title: ' Fixture', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg' }, { toast: () => {}, saveDraft: () => {}, confirmTile: () => {}, back: () => {} });
    model.init();
    (root.querySelector('[name="Pg.Pan"]') as HTMLInputElement).value = 'bad';
    model.checkChange(page, { id: 'Pg.Pan', name: 'Pg.Pan', value: 'bad' });
    expect(root.querySelector('[id="Pg.Pan_err"]')!.textContent).toBe('T(common.errors.basic.3)');
    model.checkChange(page, { id: 'Pg.Pan', name: 'Pg.Pan', value: '' });
    expect(root.querySelector('[id="Pg.Pan_err"]')!.textContent).toBe('');

    eng.record.setJsonDataByKey('Pg.Amount', 75);
    model.checkChange(page, { id: 'Pg.Amount', name: 'Pg.Amount', value: '75' });
    expect(root.querySelector('[name="Pg.Total"]')!.textContent).toBe('75');

    const controls = page.controls();
    expect(controls.find((c) => c.name === 'Pg.Note')).toMatchObject({ kind: 'output', masked: true });
    expect(controls.find((c) => c.name === 'Pg.Amount')).toMatchObject({ kind: 'input', amount: true });
    root.remove();
  });

  it('an amount is shown grouped and read back as the plain number; the one being edited stays plain', () => {
    const root = document.createElement('form');
    root.innerHTML = `
      <input name="A" class="amount"><input name="B" class="amount">
      <output name="T" class="amount" data-value=""></output>`;
    document.body.appendChild(root);
    const [a, b, t] = [...root.querySelectorAll('[name]')] as HTMLInputElement[];
    writeControl(a, '1384500');
    expect(a.value).toBe('13,84,500');
    expect(readControl(a).value).toBe('1384500');
    b.focus();
    writeControl(b, '2500');
    expect(b.value).toBe('2500');
    writeControl(t, '1384500');
    expect(t.textContent).toBe('₹ 13,84,500');
    expect(readControl(t).value).toBe('1384500');
    root.remove();
  });
});

describe('outputs a rule writes into', () => {
  it('show the code\'s text also when they held nothing as drawn (an address copied in), and amounts grouped', () => {
    const root = document.createElement('form');
    root.innerHTML = `<output id="Pg.State" name="Pg.State" data-code=""></output><output id="Pg.Coded" name="Pg.Coded" data-code="01"></output>
      <output id="Pg.Sum" name="Pg.Sum" class="amount"></output>`;
    const texts: Record<string, string> = { '19': 'Maharashtra', '01': 'Andaman and Nicobar Islands', '09': 'Delhi' };
    const page = new DomPage(root, (k) => k, (id, v) => (id === 'Pg.Sum' ? `? ${v}` : texts[v] ?? v));
    page.setData('Pg.State', '19');
    page.setData('Pg.Coded', '09');
    page.setData('Pg.Sum', '1050000');
    expect(root.querySelector('[name="Pg.State"]')!.textContent).toBe('Maharashtra');
    expect([root.querySelector('[name="Pg.Coded"]')!.textContent, root.querySelector('[name="Pg.Coded"]')!.getAttribute('data-code')]).toEqual(['Delhi', '09']);
    expect(root.querySelector('[name="Pg.Sum"]')!.textContent).toBe('₹ 10,50,000');
  });

  it('show a date a rule writes in as DD/MM/YYYY and a flag as its word', () => {
    const root = document.createElement('form');
    root.innerHTML = `<output id="Pg.Due" name="Pg.Due" data-value=""></output><output id="Pg.Flag" name="Pg.Flag"></output>`;
    const page = new DomPage(root, (k) => k, (_id, v) => ({ '2026-07-31': '31/07/2026', true: 'Yes' })[v] ?? v);
    page.setData('Pg.Due', '2026-07-31');
    page.setData('Pg.Flag', 'true');
    expect([root.querySelector('[name="Pg.Due"]')!.textContent, root.querySelector('[name="Pg.Due"]')!.getAttribute('data-value')]).toEqual(['31/07/2026', '2026-07-31']);
    expect(root.querySelector('[name="Pg.Flag"]')!.textContent).toBe('Yes');
  });
});

describe('messages people can find', () => {
  it('an error on a field without a holder of its own shows in its parent\'s; the field points at it; a fixed page checked again shows none', () => {
    const root = document.createElement('form');
    // Pg.Pan has no holder of its own: the page's holder "Pg_err" takes its message.
    root.innerHTML = `
      <input id="Pg.Pan" name="Pg.Pan" value="" aria-describedby="Pg.Pan_hint">
      <div id="Pg_err"></div>
      <input id="Pg.Amount" name="Pg.Amount" value="5">
      <div id="Pg.Amount_err">an old message</div>`;
    document.body.appendChild(root);
    const eng = screensEngine();
    const page = new DomPage(root, (k) => `T(${k})`);
    const model = new EditScreenModel(eng, { title: ' Fixture', pageKey: 'Pg', rootId: 'Pg', formId: 'Pg' }, { toast: () => {}, saveDraft: () => {}, confirmTile: () => {}, back: () => {} });
    model.init();
    const pan = root.querySelector('[id="Pg.Pan"]') as HTMLInputElement;
    expect(model.saveData(page)).toBe(false);
    const holder = root.querySelector('[id="Pg_err"]')!;
    expect(holder.textContent).toBe('T(common.errors.basic.0)');
    expect(pan.getAttribute('aria-invalid')).toBe('true');
    expect(pan.getAttribute('aria-describedby')!.split(' ')).toEqual(['Pg.Pan_hint', 'Pg_err']);
    // The message of an earlier check is gone.
    expect(root.querySelector('[id="Pg.Amount_err"]')!.textContent).toBe('');

    pan.value = 'ABCDE1234F';
    expect(model.saveData(page)).toBe(true);
    expect(holder.textContent).toBe('');
    expect(pan.hasAttribute('aria-invalid')).toBe(false);
    expect(pan.getAttribute('aria-describedby')).toBe('Pg.Pan_hint');
    root.remove();
  });
});
