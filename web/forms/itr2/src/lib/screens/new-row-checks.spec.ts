// A new row's checks read the row's other cells as the page holds them: rows
// a filer types on ITR-2's tax-paid pages are accepted as typed, before they
// were ever saved.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const TDS1 = 'ScheduleTDS1.TDSonSalary';
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const D = 'TaxDeductCreditDtls';

const CASES = [
  {
    name: 'TDS on salary: income chargeable 23,75,000 and tax deducted 3,90,000',
    table: TDS1,
    cells: { 'EmployerOrDeductorOrCollectDetl.TAN': 'MUMA12345B', 'EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName': 'ACME', IncChrgSal: '2375000', TotalTDSSal: '390000' },
    stored: { IncChrgSal: 2375000, TotalTDSSal: 390000 },
    total: ['ScheduleTDS1.TotalTDSonSalaries', 390000],
  },
  {
    name: 'TDS on other income: deducted 5,000 and claimed 5,000',
    table: TDS2,
    cells: { TDSCreditName: 'S', TANOfDeductor: 'CHEA12345B', TDSSection: '94A', [`${D}.TaxDeductedOwnHands`]: '5000', [`${D}.TaxClaimedOwnHands`]: '5000', GrossAmount: '50000', HeadOfIncome: 'OS' },
    stored: { [`${D}.TaxDeductedOwnHands`]: 5000, [`${D}.TaxClaimedOwnHands`]: 5000, GrossAmount: 50000, HeadOfIncome: 'OS' },
    total: ['ScheduleTDS2.TotalTDSonOthThanSals', 5000],
  },
] as const;

describe("ITR-2 new rows checked against the row's own cells on the page", () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(CASES)('$name: no error shown, Confirm keeps the row and counts it', ({ table, cells, stored, total }) => {
    const app = mountTreeScreen(ITR2_MOUNT, RESIDENT_RETURN);
    const row = `${table}.0`;
    const page = app.open(table, row);
    for (const [cell, text] of Object.entries(cells)) page.type(`${row}.${cell}`, text);
    const errors = () => [...page.el.querySelectorAll('.field-msg[role="alert"]')].map((m) => m.textContent?.trim());
    expect(errors()).toEqual([]);
    page.confirm();
    expect(errors()).toEqual([]);
    for (const [cell, want] of Object.entries(stored)) expect([cell, app.stored(`${row}.${cell}`)]).toEqual([cell, want]);
    expect(app.stored(total[0])).toBe(total[1]);
  });
});
