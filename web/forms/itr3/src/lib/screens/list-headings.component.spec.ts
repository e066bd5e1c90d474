// A wide list of the Tax Paid page (TDS 2) is headed by the groups its columns
// share, each column by its own short name, so the figures set its width.
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: RESIDENT_PART_A,
      ScheduleTDS2: {
        TDSOthThanSalaryDtls: [{ TDSCreditName: 'S', TANOfDeductor: 'DELA12345B', TDSSection: '94A', BroughtFwdTDSAmt: 0,
          TaxDeductCreditDtls: { TaxDeductedOwnHands: 50000, TaxClaimedOwnHands: 50000 }, GrossAmount: 500000, HeadOfIncome: 'OS', AmtCarriedFwd: 0 }],
      },
    },
  },
};

describe('ITR-3 TDS 2 list headings', () => {
  it('names each column by its short name under the group its label names, every amount column kept', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const list = open('TaxPaid').el.querySelector(`table[data-list="${TDS2}"]`)!;
    const heads: Record<string, string> = Object.fromEntries([...list.querySelectorAll('th[data-col]')].map((th) => [th.getAttribute('data-col'), th.textContent!.trim()]));
    expect(heads).toMatchObject({
      BroughtFwdTDSAmt: 'Amount b/f',
      'TaxDeductCreditDtls.TaxDeductedOwnHands': 'Deducted in own hands',
      'TaxDeductCreditDtls.TaxClaimedOwnHands': 'Claimed in own hands',
      GrossAmount: 'Gross Amount',
      AmtCarriedFwd: 'TDS credit being carried forward',
    });
    const groups = [...list.querySelectorAll('tr.list-groups th.list-group-head')].map((th) => [th.textContent!.trim(), Number(th.getAttribute('colspan'))]);
    expect(groups).toContainEqual(['Unclaimed TDS brought forward (b/f)', 2]);
    expect(groups).toContainEqual(['Corresponding receipt offered', 2]);
    // Every amount column is headed by a short name: the figures, not the words, set the list's width.
    const amounts = ['BroughtFwdTDSAmt', 'TaxDeductCreditDtls.TaxDeductedIncome', 'TaxDeductCreditDtls.TaxDeductedTDS', 'TaxDeductCreditDtls.TaxClaimedIncome', 'TaxDeductCreditDtls.TaxClaimedTDS'];
    expect(amounts.map((c) => heads[c])).toEqual(['Amount b/f', 'Income', 'TDS', 'Income', 'TDS']);
  });
});
