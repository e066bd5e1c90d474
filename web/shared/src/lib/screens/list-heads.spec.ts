// A wide list is headed by what its columns share, over each column's own last part.
import { headRows, listHeads, underHeading } from './list-heads';

describe('the headings of a row list', () => {
  it('groups the columns that share the label before their last part, each headed by that part', () => {
    expect(listHeads([
      'TAN of the Deductor',
      'Unclaimed TDS brought forward (b/f) - Financial year in which TDS is deducted',
      'Unclaimed TDS brought forward (b/f) - Amount b/f',
      'TDS credit being claimed this year - Claimed in own hands',
      'TDS credit being claimed this year - Claimed in the hands of spouse - Income',
      'TDS credit being claimed this year - Claimed in the hands of spouse - TDS',
      'TDS credit being carried forward',
    ])).toEqual({
      groups: [
        { text: '', span: 1 },
        { text: 'Unclaimed TDS brought forward (b/f)', span: 2 },
        { text: 'TDS credit being claimed this year', span: 1 },
        { text: 'TDS credit being claimed this year - Claimed in the hands of spouse', span: 2 },
        { text: '', span: 1 },
      ],
      shorts: ['TAN of the Deductor', 'Financial year in which TDS is deducted', 'Amount b/f', 'Claimed in own hands', 'Income', 'TDS', 'TDS credit being carried forward'],
    });
  });

  it('leaves a list whose labels name no group with one row of its labels', () => {
    expect(listHeads(['Name of the employer', 'Income chargeable under Salaries'])).toEqual({ groups: null, shorts: ['Name of the employer', 'Income chargeable under Salaries'] });
  });

  it.each([
    ['Opening balance - No. of shares', 'Opening balance', 'No. of shares'],
    ['TDS credit being claimed this year - Claimed in the hands of spouse - TDS', 'TDS credit being claimed this year - Claimed in the hands of spouse', 'TDS'],
    // Under another heading, or with no group, a label stays whole.
    ['Opening balance - No. of shares', 'Closing Balance', 'Opening balance - No. of shares'],
    ['No. of shares', 'Opening balance', 'No. of shares'],
  ])('labels "%s" under the heading "%s" as "%s"', (label, heading, shown) => {
    expect(underHeading(label, heading)).toBe(shown);
  });

  it('stands a column without a group through both heading rows, so no heading cell is left empty', () => {
    const groups = [{ text: '', span: 1 }, { text: 'Unclaimed TDS b/f', span: 2 }, { text: '', span: 1 }, { text: 'Claimed this year', span: 2 }];
    expect(headRows(groups)).toEqual({
      top: [{ text: '', span: 1, col: 0 }, { text: 'Unclaimed TDS b/f', span: 2, col: 1 }, { text: '', span: 1, col: 3 }, { text: 'Claimed this year', span: 2, col: 4 }],
      under: [1, 2, 4, 5],
    });
  });
});
