// Schedule SI's table as the forms print it: the column headings once, a line
// per section numbered 1, 2, ... in the code list's order, and the totals on
// one line under the columns they add up.
import type { GridSpec } from '../../form-kit/screen-table';

/**
 * The table of `schedule`, whose rows carry their taxable part in `taxableCell`, with `totals` under the columns;
 * a taxable total that is no amount field (a text element) stays a line of the page instead.
 */
export function siGrid(schedule: string, taxableCell: string, totals: { income: string; taxable?: string; tax: string }): GridSpec {
  const taxable = totals.taxable ? { [taxableCell]: totals.taxable } : {};
  return {
    table: `${schedule}.SplCodeRateTax`,
    ddColumns: ['SecCode'],
    fixedRows: true,
    printed: {
      numbers: 'arabic',
      orderBy: 'SecCode',
      after: [{ unnumbered: true, cells: { SplRateInc: totals.income, ...taxable, SplRateIncTax: totals.tax } }],
    },
  };
}
