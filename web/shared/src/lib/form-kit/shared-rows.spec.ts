import { inSharedWording } from './shared-rows';

const SHARED = `
Sch |  | o |  |  |  |  | sch | Schedule X
  Sch.Sch_Gr1 | GROUP | o |  |  |  |  | sch-gr1 | 1. Income
    Gross |  | i! | amt |  |  |  |  | 1a. Gross receipts
    Dtls |  | a |  |  |  |  | sch-dtls | 1b. Rows
      Code |  | s! |  |  | @CODES |  |  | Code
      Amount |  | i! | amt |  |  |  |  | Amount
  Sch.Sch_Gr2 | GROUP | o |  |  |  |  |  | 2. Business only
    Turnover |  | i | amt |  |  |  |  | 2a. Turnover
  Total |  | i | amt |  |  |  |  | 3. Total (1a + 1b)
`;

// A form's own columns in alphabetical key order, as a schema lists them.
const OWN = `
Sch |  | o |  |  |  |  | sch |
  Total |  | i | samt |  |  |  |  |
  Dtls |  | a |  |  |  |  |  |
    Amount |  | i | amt |  |  |  |  |
    Code |  | s |  |  | @CODES |  |  |
    Note |  | s |  | @TEXT |  |  |  | Note of the row
  Gross |  | i | amt |  |  |  |  |
`;

// Each row with its depth as leading dots.
const rows = (t: string) =>
  t.trim().split('\n').map((l) => '.'.repeat((l.length - l.trimStart().length) / 2) + l.trim().replace(/\s+/g, ' '));

describe('inSharedWording', () => {
  it('puts the form\'s rows in the shared order and wording, keeping every other column of its own', () => {
    expect(rows(inSharedWording(SHARED, OWN))).toEqual([
      'Sch | | o | | | | | sch | Schedule X',
      '.Sch.Sch_Gr1 | GROUP | o | | | | | | 1. Income',
      '..Gross | | i | amt | | | | | 1a. Gross receipts',
      '..Dtls | | a | | | | | | 1b. Rows',
      '...Code | | s | | | @CODES | | | Code',
      '...Amount | | i | amt | | | | | Amount',
      '...Note | | s | | @TEXT | | | | Note of the row',
      '.Total | | i | samt | | | | | 3. Total (1a + 1b)',
    ]);
  });

  it('drops a shared group with nothing of the form in it, and the groups the form leaves out', () => {
    const out = inSharedWording(SHARED, OWN, { withoutGroups: ['Sch.Sch_Gr1'] });
    expect(out).not.toContain('Sch_Gr');
    expect(rows(out)[1]).toBe('.Gross | | i | amt | | | | | 1a. Gross receipts');
  });

  it('takes the form\'s own label where it gives one, and refuses a label kept in two places or for no row', () => {
    expect(inSharedWording(SHARED, OWN, { labels: { Total: 'Total of the head' } })).toContain('| Total of the head');
    expect(() => inSharedWording(SHARED, OWN.replace('Gross |  | i | amt |  |  |  |  |', 'Gross |  | i | amt |  |  |  |  | Gross'))).toThrow(/Gross/);
    expect(() => inSharedWording(SHARED, OWN, { labels: { Turnover: 'x' } })).toThrow(/Turnover/);
    expect(() => inSharedWording(SHARED, OWN.replace('Sch |', 'Other |'))).toThrow(/Other/);
  });
});
