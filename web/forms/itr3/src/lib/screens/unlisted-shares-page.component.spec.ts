// The row page of an unlisted company's shares: its four "No. of shares" and two
// "Cost of acquisition" stand under the headings of the form's table, each under its own.
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const ROWS = 'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls';
const RETURN = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, HeldUnlistedEqShrPrYrFlg: 'Y' } } } },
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
  }, 60000);
});
