// ITR-2's Schedule 80G under the old regime, as the form prints it: the four
// donee tables A to D in the form's order and words, each headed by its
// columns (the donee, the PAN, the donation in cash, in other mode, the total
// and the eligible amount) and followed by its total, then the grand total E.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const donee = (pan: string) => ({
  DoneeWithPanName: 'Relief Trust', DoneePAN: pan, DonationAmtCash: 1000, DonationAmtOtherMode: 4000,
  AddressDetail: { AddrDetail: '1 Main Road', CityOrTownOrDistrict: 'Pune', StateCode: '19', PinCode: 411001 },
});
const P = RESIDENT_RETURN.ITR.ITR2.PartA_GEN1;
const OLD_REGIME_RETURN = {
  ITR: {
    ITR2: {
      PartA_GEN1: { ...P, FilingStatus: { ...P.FilingStatus, OptOutNewTaxRegime: 'Y' } },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 500000 } },
      Schedule80G: Object.fromEntries(['Don100Percent', 'Don50PercentNoApprReqd', 'Don100PercentApprReqd', 'Don50PercentApprReqd'].map((k) => [k, { DoneeWithPan: [donee('AAATR1234Q')] }])),
    },
  },
};

// Each table: its key, its heading, its total's label letter and the keys of its totals (cash, other mode, total, eligible).
const TABLES = [
  ['Don100Percent', 'A. Donations entitled for 100% deduction without qualifying limit', 'A',
    ['TotDon100PercentCash', 'TotDon100PercentOtherMode', 'TotDon100Percent', 'TotEligibleDon100Percent'], 5000],
  ['Don50PercentNoApprReqd', 'B. Donations entitled for 50% deduction without qualifying limit', 'B',
    ['TotDon50PercentNoApprReqdCash', 'TotDon50PercentNoApprReqdOtherMode', 'TotDon50PercentNoApprReqd', 'TotEligibleDon50Percent'], 2500],
  ['Don100PercentApprReqd', 'C. Donations entitled for 100% deduction subject to qualifying limit', 'C',
    ['TotDon100PercentApprReqdCash', 'TotDon100PercentApprReqdOtherMode', 'TotDon100PercentApprReqd', 'TotEligibleDon100PercentApprReqd'], 5000],
  ['Don50PercentApprReqd', 'D. Donations entitled for 50% deduction subject to qualifying limit', 'D',
    ['TotDon50PercentApprReqdCash', 'TotDon50PercentApprReqdOtherMode', 'TotDon50PercentApprReqd', 'TotEligibleDon50PercentApprReqd'], 2500],
] as const;
const TOTAL_WORDS = ['donation in cash', 'donation in other mode', 'total donation', 'eligible amount of donation'];
// The columns the form prints for a donee, in its order (the address lines, ARN and the UPI reference among them).
const COLUMNS = ['Name of Donee', 'Address', 'Town/City/District', 'State', 'PIN Code', 'PAN of Donee', 'ARN (Donation Reference Number)',
  'Donation in cash', 'Donation in other mode', 'Transaction reference number for UPI transfer', 'IFSC Code of the bank', 'Total Donation',
  'Eligible Amount of Donation'];

const text = (e: Element | null) => (e?.textContent ?? '').replace(/\s+/g, ' ').trim();

function open80G() {
  const app = mountTreeScreen(ITR2_MOUNT, OLD_REGIME_RETURN);
  JSONService.engine.triggerAllFormulae();
  return app.open('Schedule80G');
}

describe('ITR-2 Schedule 80G under the old regime', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('heads its four donee tables A to D in the form\'s words and order, then the grand total E', () => {
    const { el } = open80G();
    const headings = [...el.querySelectorAll('h4.group-heading')].map(text);
    expect(headings).toEqual(TABLES.map((t) => t[1]));
    const lists = [...el.querySelectorAll('[data-list]')].map((l) => l.getAttribute('data-list'));
    expect(lists).toEqual(TABLES.map((t) => `Schedule80G.${t[0]}.DoneeWithPan`));
    const last = [...el.querySelectorAll('label.form-label')].map(text).filter((t) => t.startsWith('E. '));
    expect(last).toEqual(TOTAL_WORDS.map((w) => `E. Total donations (A + B + C + D): ${w}`));
  });

  it.each(TABLES)('table %s lists the donee by PAN with the amounts in cash, other mode, total and eligible, and its total after it', (key, _heading, letter, totals, eligible) => {
    const { el } = open80G();
    const list = el.querySelector(`[data-list="Schedule80G.${key}.DoneeWithPan"]`)!;
    const heads = [...list.querySelectorAll('thead th[data-col]')].map(text);
    expect(heads).toEqual(COLUMNS);
    // The donee's line: its PAN and amounts under their columns, the amounts as rupees.
    const cells = Object.fromEntries([...list.querySelectorAll('tbody tr.table-row td span.cell')].map((c) => [c.getAttribute('data-id')!.split('.').slice(4).join('.'), text(c)]));
    expect([cells['DoneePAN'], cells['DonationAmtCash'], cells['DonationAmtOtherMode'], cells['DonationAmt'], cells['EligibleDonationAmt']])
      .toEqual(['AAATR1234Q', '₹ 1,000', '₹ 4,000', '₹ 5,000', `₹ ${eligible.toLocaleString('en-IN')}`]);
    // Its total: the four figures in the columns' order, each labelled with the table's letter and shown as rupees.
    const ids = totals.map((t) => `Schedule80G.${key}.${t}`);
    const labels = ids.map((id) => text(el.querySelector(`label[for="${id}"]`)));
    expect(labels).toEqual(TOTAL_WORDS.map((w) => `Total ${letter}: ${w}`));
    expect(ids.map((id) => text(el.querySelector(`output[name="${id}"]`)))).toEqual(['₹ 1,000', '₹ 4,000', '₹ 5,000', `₹ ${eligible.toLocaleString('en-IN')}`]);
    // ... standing after the table and before the next table's heading.
    const order = (a: Element, b: Element) => a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING;
    expect(order(list, el.querySelector(`label[for="${ids[0]}"]`)!)).toBeTruthy();
    const next = [...el.querySelectorAll('[data-list]')][TABLES.findIndex((t) => t[0] === key) + 1];
    if (next) expect(order(el.querySelector(`label[for="${ids[3]}"]`)!, next)).toBeTruthy();
  });
});
