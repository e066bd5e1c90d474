// The page reading finds what a filer should never read on a page.
import type { LayoutItem } from '../../form-kit/screen-layout';
import { dialogFaults, pageFaults } from './page-reading';

const screen = (items: LayoutItem[] = []) => ({
  items,
  isAmount: (id: string) => /Amt$/.test(id),
  codeLabel: (_id: string, code: string) => (code === 'PRAN' ? 'PRAN' : `text of ${code}`),
  isNote: (id: string) => id.endsWith('_warning'),
});
const page = (html: string) => {
  const el = document.createElement('section');
  el.innerHTML = `<p class="mandatory-legend">* Indicates mandatory fields</p>${html}`;
  return el;
};

describe('the page reading', () => {
  it.each([
    ['a key', '<span id="P.X">itr2.form.labels.p_x</span>', ['key itr2.form.labels.p_x in P.X']],
    ['a stored date', '<output name="P.Due">2026-07-31</output>', ['ISO date 2026-07-31 in P.Due']],
    ['a date box as stored', '<input class="date-text" id="P.D_input" value="2026-07-31">', ['ISO date 2026-07-31 in P.D_input']],
    ['a flag', '<div id="P.F">SELECT FOR REFUND: true</div>', ['flag "SELECT FOR REFUND: true" in P.F']],
    ['rupees not grouped', '<output name="P.Amt">₹ 60000</output>', ['ungrouped ₹ 60000 in P.Amt']],
    ['an amount box not grouped', '<input class="amount" name="P.B" value="460000">', ['ungrouped input P.B']],
    ['a bare code', '<span data-id="T.0.Code" data-code="SB">SB</span>', ['bare code SB of T.0.Code']],
    ['rupees on a figure that is no money', '<output name="P.ChallanNo" data-value="101">₹ 101</output><output name="P.PaidAmt" data-value="101">₹ 101</output>', ['rupees on P.ChallanNo']],
    ['an empty heading cell over a list', '<table data-list="T"><thead><tr><td colspan="2"></td><th>Claimed</th></tr><tr><th><input type="checkbox"></th><th>Sl No.</th><th>TDS</th></tr></thead></table>', ['empty heading cell in list T']],
    ['an empty warning box', '<div id="P.W" class="alert alert-warning"> </div><div class="alert alert-info">Note</div>', ['empty box in P.W']],
    ['a free text typed as a date', '<input class="form-control" name="P.T" value="2025-09-15">', []],
    ['a code its list words as itself', '<span data-id="T.0.Id" data-code="PRAN">PRAN</span>', []],
    ['a state and a country by the labels that lead with their codes', '<dd data-field="P.Address.StateCode" data-code="09">09- Delhi</dd><span data-id="T.0.CountryCodeExcludingIndia" data-code="2">2-UNITED STATES OF AMERICA</span>',
      ['code 09 before the name of P.Address.StateCode', 'code 2 before the name of T.0.CountryCodeExcludingIndia']],
    ['a state and a country by name', '<dd data-field="P.Address.StateCode" data-code="09">Delhi</dd><span data-id="T.0.CountryCode" data-code="91">INDIA</span>', []],
    ['grouped rupees, a date as DD/MM/YYYY, Yes', '<output name="P.Amt">₹ 12,34,567</output><output name="P.D">31/07/2026</output><span>Yes</span>', []],
  ])('%s', (_what, html, faults) => expect(pageFaults(page(html), screen())).toEqual(faults));

  it('a dialog over the page: a key or a flag in it is found, no legend asked of it', () => {
    const el = document.createElement('div');
    el.innerHTML = '<p>Account Type: <span class="view-type">bankacctypes.SB</span></p><p>SELECT FOR REFUND: true</p><p>Bank Name: STATE BANK OF INDIA</p>';
    expect(dialogFaults(el, screen())).toEqual(['key bankacctypes.SB in the dialog', 'flag "SELECT FOR REFUND: true" in the dialog']);
  });

  it('a row list without one of its amount columns, and a page without the legend of the mandatory star', () => {
    const el = document.createElement('section');
    el.innerHTML = '<table data-list="T"><thead><tr><th data-col="Name">Name</th><th data-col="Note_warning">Note</th></tr></thead></table>';
    const items: LayoutItem[] = [{ kind: 'rows', id: 'T', depth: 0, url: 't', columns: ['Name', 'PaidAmt', 'Note_warning'] }];
    expect(pageFaults(el, screen(items))).toEqual(['list T without PaidAmt', 'no mandatory legend']);
  });
});
