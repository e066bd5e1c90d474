// A new row's checks read the row's other cells as the page holds them: the
// TDS2 row a filer types on ITR-3 is accepted as typed, and the cells its
// claim opens are inputs on the new row as on a saved one.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const ROW = `${TDS2}.0`;
const D = `${ROW}.TaxDeductCreditDtls`;
const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } };

describe("ITR-3 Schedule TDS2: a new row checked against its own cells on the page", () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('deducted 5,000 and claimed 5,000: no error, Gross Amount and Head of Income open as inputs, Confirm keeps the row', () => {
    const app = mountTreeScreen(ITR3_MOUNT, RETURN);
    const page = app.open(TDS2, ROW);
    const tag = (cell: string) => page.field(`${ROW}.${cell}`)?.tagName.toLowerCase();
    // Nothing claimed yet: the two cells that go with a claim are not asked.
    expect([tag('GrossAmount'), tag('HeadOfIncome')]).toEqual(['output', 'output']);
    page.type(`${ROW}.TDSCreditName`, 'S');
    page.type(`${ROW}.TANOfDeductor`, 'CHEA12345B');
    page.type(`${ROW}.TDSSection`, '94A');
    page.type(`${D}.TaxDeductedOwnHands`, '5000');
    page.type(`${D}.TaxClaimedOwnHands`, '5000');
    expect([tag('GrossAmount'), tag('HeadOfIncome')]).toEqual(['input', 'select']);
    page.type(`${ROW}.GrossAmount`, '50000');
    page.type(`${ROW}.HeadOfIncome`, 'OS');
    const errors = () => [...page.el.querySelectorAll('.field-msg[role="alert"]')].map((m) => m.textContent?.trim());
    expect(errors()).toEqual([]);
    page.confirm();
    expect(errors()).toEqual([]);
    expect(app.stored(`${D}.TaxClaimedOwnHands`)).toBe(5000);
    expect(app.stored(`${ROW}.GrossAmount`)).toBe(50000);
    expect(app.stored(`${ROW}.HeadOfIncome`)).toBe('OS');
    expect(app.stored('ScheduleTDS2.TotalTDSonOthThanSals')).toBe(5000);
  });
});
