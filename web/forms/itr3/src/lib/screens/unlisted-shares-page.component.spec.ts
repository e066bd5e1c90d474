// The row page of an unlisted company's shares: its four "No. of shares" and two
// "Cost of acquisition" stand under the headings of the form's table, each under its own;
// the list of companies heads its columns by the same groups.
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const ROWS = 'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls';
const RETURN = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, HeldUnlistedEqShrPrYrFlg: 'Y' } } } },
};
const COMPANY = {
  NameOfCompany: 'LOOMS PVT LTD', CompanyType: 'P', PAN: 'AABCL1234F', OpngBalNumberOfShares: 100, OpngBalCostOfAcquisition: 10000,
  ShrAcqDurYrNumberOfShares: 50, ShrTrnfNumberOfShares: 30, ShrTrnfSaleConsideration: 4500, ClsngBalNumberOfShares: 120, ClsngBalCostOfAcquisition: 12000,
};
const WITH_COMPANY = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, HeldUnlistedEqShrPrYrFlg: 'Y',
    HeldUnlistedEqShrPrYr: { HeldUnlistedEqShrPrYrDtls: [COMPANY] } } } } },
};

describe('ITR-3 unlisted shares row page', () => {
  it('groups the row under the headings of the form: opening balance, acquired, transferred, closing balance', () => {
    const page = mountITR3(RETURN, { texts: true }).open(ROWS, `${ROWS}.0`);
    const text = (e: Element) => (e.textContent ?? '').replace(/\s+/g, ' ').trim();
    const lines = [...page.el.querySelectorAll('h4.group-heading, label.form-label')].map(text);
    const under = (heading: string) => {
      const at = lines.indexOf(heading);
      expect(at, `${heading} in ${JSON.stringify(lines)}`).toBeGreaterThanOrEqual(0);
      const next = lines.slice(at + 1).findIndex((l) => /^(Opening balance|Shares acquired during the year|Shares transferred during the year|Closing Balance)$/.test(l));
      return lines.slice(at + 1, next < 0 ? undefined : at + 1 + next);
    };
    expect(lines.filter((l) => /^(Opening balance|Shares acquired|Shares transferred|Closing Balance)/.test(l))).toEqual([
      'Opening balance', 'Shares acquired during the year', 'Shares transferred during the year', 'Closing Balance',
    ]);
    expect(under('Opening balance')).toEqual(['No. of shares', 'Cost of acquisition']);
    expect(under('Shares acquired during the year')).toEqual([
      'No. of shares', 'Date of subscription / purchase', 'Face value per share', 'Issue price per share (In case of Fresh Issue)',
      'Purchase price per share (in case of purchase from existing shareholder)',
    ]);
    expect(under('Shares transferred during the year')).toEqual(['No. of shares', 'Sale consideration']);
    expect(under('Closing Balance')).toEqual(['No. of shares', 'Cost of acquisition']);
    // The company's own fields come first, under no heading.
    expect(lines.slice(0, lines.indexOf('Opening balance'))).toEqual(expect.arrayContaining(['Name of company', 'Type of Company', 'PAN']));
    // The fields keep their ids: the groups add no segment.
    expect(page.field(`${ROWS}.0.OpngBalNumberOfShares`)).not.toBeNull();
    expect(page.field(`${ROWS}.0.ClsngBalCostOfAcquisition`)).not.toBeNull();
  });

  it('heads the list of companies by the same groups, each "No. of shares" under its own', () => {
    const page = mountITR3(WITH_COMPANY, { texts: true }).open('PartA_GEN');
    const list = page.el.querySelector(`table[data-list="${ROWS}"]`)!;
    expect(list).not.toBeNull();
    const groups = [...list.querySelectorAll('tr.list-groups th.list-group-head')].map((th) => [th.textContent!.trim(), Number(th.getAttribute('colspan'))]);
    expect(groups).toEqual([
      ['Opening balance', 2], ['Shares acquired during the year', 5], ['Shares transferred during the year', 2], ['Closing Balance', 2],
    ]);
    const heads = Object.fromEntries([...list.querySelectorAll('th[data-col]')].map((th) => [th.getAttribute('data-col'), th.textContent!.trim()]));
    expect(heads).toMatchObject({
      NameOfCompany: 'Name of company', OpngBalNumberOfShares: 'No. of shares', OpngBalCostOfAcquisition: 'Cost of acquisition',
      ShrAcqDurYrNumberOfShares: 'No. of shares', ShrTrnfNumberOfShares: 'No. of shares', ShrTrnfSaleConsideration: 'Sale consideration',
      ClsngBalNumberOfShares: 'No. of shares', ClsngBalCostOfAcquisition: 'Cost of acquisition',
    });
    // Each group's heading stands over its own columns: the first "No. of shares" under the opening balance, the last under the closing one.
    const cols = [...list.querySelectorAll('th[data-col]')].map((th) => th.getAttribute('data-col'));
    const first = cols.indexOf('OpngBalNumberOfShares');
    expect(cols.slice(first, first + 11)).toEqual([
      'OpngBalNumberOfShares', 'OpngBalCostOfAcquisition', 'ShrAcqDurYrNumberOfShares', 'DateOfSubscrPurchase', 'FaceValuePerShare', 'IssuePricePerShare',
      'PurchasePricePerShare', 'ShrTrnfNumberOfShares', 'ShrTrnfSaleConsideration', 'ClsngBalNumberOfShares', 'ClsngBalCostOfAcquisition',
    ]);
    const row = list.querySelector('tr.table-row')!;
    expect(row.querySelector(`[data-id="${ROWS}.0.ClsngBalNumberOfShares"]`)?.getAttribute('data-value')).toBe('120');
  });
});
